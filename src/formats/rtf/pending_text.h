#pragma once

#include <string>
#include <string_view>

#include "formats/rtf/code_pages.h"

namespace korvel::rtf {

/// Text gathered since the last format change. 8-bit bytes wait undecoded until the
/// run ends, so that a double-byte character split over two \'hh stays whole; \uN
/// surrogate halves wait for their partner.
class PendingText {
 public:
  explicit PendingText(CodePageDecoder& decoder) : decoder_(decoder) {}

  void AddBytes(int codePage, std::string_view bytes);
  void AddCharacter(char16_t c);
  /// A UTF-16 unit from \uN: surrogate pairs join, a lone half becomes U+FFFD.
  void AddUnicodeUnit(char16_t unit);

  bool Empty() const { return bytes_.empty() && text_.empty() && !pendingHigh_; }
  /// Everything gathered, decoded; valid until the next call.
  std::u16string_view Take();

 private:
  void DecodeBytes();
  void DropLoneHigh();

  CodePageDecoder& decoder_;
  std::u16string text_;
  std::u16string taken_;  ///< what Take returned, kept alive for the caller
  std::string bytes_;
  int bytesCodePage_ = 0;
  char16_t pendingHigh_ = 0;
};

}  // namespace korvel::rtf
