#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace korvel::pe {

/// Why a module could not be read; the files layer words these for the user.
enum class ErrorCode {
  Truncated,       ///< the file ends inside a header
  NotPe,           ///< no MZ or PE signature
  BadHeader,       ///< a COFF or optional header field is impossible
  BadSection,      ///< a section's data lies outside the file
  NoResources,     ///< the image has no resource directory
  BadDirectory,    ///< a resource directory or data entry points outside the resources
  TooManyEntries,  ///< a resource directory claims more entries than we accept
  NotFound,        ///< the resource asked for is not in the module
  BadString,       ///< a string table block is malformed
  BadBitmap,       ///< a bitmap is not a DIB we accept
  BitmapTooLarge,  ///< a bitmap or PNG picture is wider or taller than kMaxBitmapSide
  BadPng,          ///< a PNG picture whose signature or header we do not accept
  Unreadable,      ///< the file no longer holds what it held when opened, or cannot be read
};

struct Error {
  ErrorCode code;
  std::uint64_t offset = 0;  ///< file offset of the structure where reading failed
};

/// An English sentence for logs and tools, e.g. "bad resource directory at offset 0x1234".
std::string Describe(const Error& error);

/// A value or the Error that prevented it.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit, so functions can `return value;`
  Result(Error error) : state_(error) {}         // NOLINT: implicit, so functions can `return error;`

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace korvel::pe
