#include "formats/pe/string_table.h"

namespace korvel::pe {
namespace {

struct Slot {
  std::uint64_t offset;  ///< of the first unit, within the block
  std::uint16_t length;
};

Result<Slot> FindSlot(const ByteView& block, std::uint32_t index) {
  const ByteView strings = block.reporting(ErrorCode::BadString);
  if (index >= kStringsPerBlock) return strings.fail(0);
  std::uint64_t offset = 0;
  for (std::uint32_t i = 0;; ++i) {
    const auto length = strings.read<std::uint16_t>(offset);
    if (!length) return length.error();
    const std::uint64_t textOffset = offset + sizeof(std::uint16_t);
    if (!strings.contains(textOffset, std::uint64_t{*length} * 2)) return strings.fail(offset);
    if (i == index) return Slot{textOffset, *length};
    offset = textOffset + std::uint64_t{*length} * 2;
  }
}

}  // namespace

Result<std::uint16_t> StringLength(const ByteView& block, std::uint32_t index) {
  const auto slot = FindSlot(block, index);
  if (!slot) return slot.error();
  return slot->length;
}

Result<std::u16string> StringText(const ByteView& block, std::uint32_t index) {
  const auto slot = FindSlot(block, index);
  if (!slot) return slot.error();
  return block.reporting(ErrorCode::BadString).readUtf16(slot->offset, slot->length);
}

}  // namespace korvel::pe
