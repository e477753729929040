#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "formats/pe/byte_source.h"
#include "formats/pe/result.h"

namespace korvel::pe {

// PE and DIB structures are little-endian and are copied out of the file as they lie.
static_assert(std::endian::native == std::endian::little, "the PE reader assumes a little-endian host");

/// A bounds-checked window onto part of a file. Every read of the reader goes through one:
/// a read that would leave the window returns an Error instead of touching the bytes, and
/// so does a read the file can no longer answer. Failures carry the error code chosen for
/// the window (what the bytes were meant to be) and the file offset that could not be read.
class ByteView {
 public:
  ByteView(const ByteSource& source, std::uint64_t fileOffset, std::uint64_t size, ErrorCode failure)
      : source_(&source), fileOffset_(fileOffset), size_(size), failure_(failure) {}

  /// The whole of a source.
  ByteView(const ByteSource& source, ErrorCode failure) : ByteView(source, 0, source.size(), failure) {}

  std::uint64_t size() const { return size_; }
  std::uint64_t fileOffset(std::uint64_t offset) const { return fileOffset_ + offset; }

  /// The same bytes, reporting failures as `failure`.
  ByteView reporting(ErrorCode failure) const { return ByteView(*source_, fileOffset_, size_, failure); }

  /// An error of this window's kind at `offset` within it.
  Error fail(std::uint64_t offset) const { return Error{failure_, fileOffset(offset)}; }

  bool contains(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size() && length <= size() - offset;
  }

  /// Nothing at all, for a part of a file that could not be placed.
  ByteView empty() const { return ByteView(*source_, fileOffset_, 0, failure_); }

  Result<ByteView> sub(std::uint64_t offset, std::uint64_t length) const {
    if (!contains(offset, length)) return fail(offset);
    return ByteView(*source_, fileOffset(offset), length, failure_);
  }

  /// A plain structure (or integer) stored at `offset`.
  template <class T>
  Result<T> read(std::uint64_t offset) const {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    if (const auto error = copy(offset, std::as_writable_bytes(std::span(&value, 1)))) return *error;
    return value;
  }

  /// `count` consecutive structures; callers bound `count` before asking.
  template <class T>
  Result<std::vector<T>> readArray(std::uint64_t offset, std::uint64_t count) const {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count > size() / sizeof(T)) return fail(offset);
    std::vector<T> values(count);
    if (const auto error = copy(offset, std::as_writable_bytes(std::span(values)))) return *error;
    return values;
  }

  /// `units` UTF-16LE code units at `offset`.
  Result<std::u16string> readUtf16(std::uint64_t offset, std::uint64_t units) const {
    if (units > size() / 2) return fail(offset);
    std::u16string text(units, u'\0');
    if (const auto error = copy(offset, std::as_writable_bytes(std::span(text.data(), text.size())))) return *error;
    return text;
  }

  /// Copies `length` bytes at `offset` to the end of `out`; the failure, if any, leaves
  /// `out` as it was.
  std::optional<Error> appendTo(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint64_t length) const;

 private:
  /// Fills `bytes` from `offset` within the window; the failure, if any.
  std::optional<Error> copy(std::uint64_t offset, std::span<std::byte> bytes) const;

  const ByteSource* source_;
  std::uint64_t fileOffset_;
  std::uint64_t size_;
  ErrorCode failure_;
};

}  // namespace korvel::pe
