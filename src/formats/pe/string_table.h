#pragma once

#include <cstdint>
#include <string>

#include "formats/pe/byte_view.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// RT_STRING keeps strings sixteen to a block: block n (counted from 1) holds the ids
/// 16(n-1) .. 16n-1, each as a 16-bit length followed by that many UTF-16LE units.
constexpr std::uint32_t kStringsPerBlock = 16;

constexpr std::uint32_t StringBlockId(std::uint32_t id) { return id / kStringsPerBlock + 1; }
constexpr std::uint32_t StringIndex(std::uint32_t id) { return id % kStringsPerBlock; }

/// The length in UTF-16 units of string `index` of a block; BadString when it, or a
/// string before it, runs past the block.
Result<std::uint16_t> StringLength(const ByteView& block, std::uint32_t index);

/// The text of string `index` of a block (empty for an unused slot).
Result<std::u16string> StringText(const ByteView& block, std::uint32_t index);

}  // namespace korvel::pe
