#include "formats/pe/byte_view.h"

namespace korvel::pe {

std::optional<Error> ByteView::copy(std::uint64_t offset, std::span<std::byte> bytes) const {
  if (!contains(offset, bytes.size())) return fail(offset);
  const std::span<std::uint8_t> target(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  if (!bytes.empty() && !source_->readAt(fileOffset(offset), target))
    return Error{ErrorCode::Unreadable, fileOffset(offset)};
  return std::nullopt;
}

std::optional<Error> ByteView::appendTo(std::vector<std::uint8_t>& out, std::uint64_t offset,
                                        std::uint64_t length) const {
  if (!contains(offset, length)) return fail(offset);
  const std::size_t start = out.size();
  out.resize(start + length);
  if (const auto error = copy(offset, std::as_writable_bytes(std::span(out).subspan(start)))) {
    out.resize(start);
    return error;
  }
  return std::nullopt;
}

}  // namespace korvel::pe
