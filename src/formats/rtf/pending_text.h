#pragma once

#include <string>
#include <string_view>

#include "formats/rtf/code_pages.h"

namespace korvel::rtf {

/// Text gathered since the last format change. 8-bit bytes wait undecoded until the
/// run ends, so that a double-byte character split over two \'hh stays whole; a \uN
/// high surrogate waits for its partner even across a run's end, because writers put
/// control words between the halves (LibreOffice: \uc0 \u55357\uc1 \u56898\'3f).
class PendingText {
 public:
  explicit PendingText(CodePageDecoder& decoder) : decoder_(decoder) {}

  void addBytes(int codePage, std::string_view bytes);
  void addCharacter(char16_t c);
  /// A UTF-16 unit from \uN: surrogate pairs join, a lone half becomes U+FFFD.
  void addUnicodeUnit(char16_t unit);

  bool empty() const { return bytes_.empty() && text_.empty(); }
  /// Everything gathered, decoded, but a high surrogate still waiting; valid until the next call.
  std::u16string_view take();
  /// No partner will come for a waiting high surrogate (the text goes elsewhere, or ends):
  /// it becomes U+FFFD.
  void dropLoneHigh();

 private:
  void decodeBytes();

  CodePageDecoder& decoder_;
  std::u16string text_;
  std::u16string taken_;  ///< what take() returned, kept alive for the caller
  std::string bytes_;
  int bytesCodePage_ = 0;
  char16_t pendingHigh_ = 0;
};

}  // namespace korvel::rtf
