#include "formats/pe/byte_source.h"

#include <cstring>

namespace korvel::pe {

bool MemoryBytes::readAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
  if (offset > bytes_.size() || bytes.size() > bytes_.size() - offset) return false;
  if (!bytes.empty()) std::memcpy(bytes.data(), bytes_.data() + offset, bytes.size());
  return true;
}

}  // namespace korvel::pe
