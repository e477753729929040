#pragma once

#include <cstdint>

namespace korvel::pe {

// Bounds on what a module may claim, so that a hostile file costs little time and memory.
// Each lies far above what the program's own modules use.

/// The Windows loader refuses images with more sections than this.
constexpr std::uint32_t kMaxSections = 96;
/// Entries (named and numbered together) in one resource directory.
constexpr std::uint32_t kMaxDirectoryEntries = 4096;
/// UTF-16 units in a resource name.
constexpr std::uint32_t kMaxNameLength = 256;
/// Width and height of a bitmap or PNG picture, in pixels: the program's are a few hundred, and one of
/// this size already takes 64 MiB once decoded.
constexpr std::int64_t kMaxBitmapSide = 4096;
/// Bytes of a PNG picture: a 4096 × 4096 picture of palette indices is 16 MiB even
/// stored without compression, and the program's own are a few kilobytes.
constexpr std::uint64_t kMaxPngSize = 16 * 1024 * 1024;
/// Colour table entries of a bitmap (an 8-bit DIB needs 256 at most).
constexpr std::uint32_t kMaxPaletteEntries = 256;

}  // namespace korvel::pe
