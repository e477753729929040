#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "formats/pe/result.h"

namespace korvel::pe {

// PE and DIB structures are little-endian and are copied out of the file as they lie.
static_assert(std::endian::native == std::endian::little, "the PE reader assumes a little-endian host");

/// A bounds-checked window onto part of a file. Every read of the reader goes through one:
/// a read that would leave the window returns an Error instead of touching the bytes.
/// Failures carry the error code chosen for the window (what the bytes were meant to be)
/// and the file offset that could not be read.
class ByteView {
 public:
  ByteView(std::span<const std::uint8_t> bytes, std::uint64_t fileOffset, ErrorCode failure)
      : bytes_(bytes), fileOffset_(fileOffset), failure_(failure) {}

  std::uint64_t size() const { return bytes_.size(); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::uint64_t FileOffset(std::uint64_t offset) const { return fileOffset_ + offset; }

  /// The same bytes, reporting failures as `failure`.
  ByteView Reporting(ErrorCode failure) const { return ByteView(bytes_, fileOffset_, failure); }

  /// An error of this window's kind at `offset` within it.
  Error Fail(std::uint64_t offset) const { return Error{failure_, FileOffset(offset)}; }

  bool Contains(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size() && length <= size() - offset;
  }

  Result<ByteView> Sub(std::uint64_t offset, std::uint64_t length) const {
    if (!Contains(offset, length)) return Fail(offset);
    return ByteView(bytes_.subspan(offset, length), FileOffset(offset), failure_);
  }

  /// A plain structure (or integer) stored at `offset`.
  template <class T>
  Result<T> Read(std::uint64_t offset) const {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!Contains(offset, sizeof(T))) return Fail(offset);
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }

  /// `count` consecutive structures; callers bound `count` before asking.
  template <class T>
  Result<std::vector<T>> ReadArray(std::uint64_t offset, std::uint64_t count) const {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count > size() / sizeof(T) || !Contains(offset, count * sizeof(T))) return Fail(offset);
    std::vector<T> values(count);
    if (count > 0) std::memcpy(values.data(), bytes_.data() + offset, count * sizeof(T));
    return values;
  }

  /// `units` UTF-16LE code units at `offset`.
  Result<std::u16string> ReadUtf16(std::uint64_t offset, std::uint64_t units) const {
    if (units > size() / 2 || !Contains(offset, units * 2)) return Fail(offset);
    std::u16string text(units, u'\0');
    if (units > 0) std::memcpy(text.data(), bytes_.data() + offset, units * 2);
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::uint64_t fileOffset_;
  ErrorCode failure_;
};

}  // namespace korvel::pe
