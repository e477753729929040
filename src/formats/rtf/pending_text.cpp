#include "formats/rtf/pending_text.h"

namespace korvel::rtf {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void PendingText::addBytes(int codePage, std::string_view bytes) {
  if (bytes.empty()) return;
  dropLoneHigh();
  if (!bytes_.empty() && codePage != bytesCodePage_) decodeBytes();
  bytesCodePage_ = codePage;
  bytes_.append(bytes);
}

void PendingText::addCharacter(char16_t c) {
  dropLoneHigh();
  decodeBytes();
  text_.push_back(c);
}

void PendingText::addUnicodeUnit(char16_t unit) {
  if (pendingHigh_ != 0 && IsLowSurrogate(unit)) {
    decodeBytes();
    text_.push_back(pendingHigh_);
    text_.push_back(unit);
    pendingHigh_ = 0;
  } else if (IsHighSurrogate(unit)) {
    dropLoneHigh();
    decodeBytes();
    pendingHigh_ = unit;
  } else {
    addCharacter(IsLowSurrogate(unit) ? kReplacement : unit);
  }
}

std::u16string_view PendingText::take() {
  decodeBytes();
  taken_.swap(text_);
  text_.clear();
  return taken_;
}

void PendingText::decodeBytes() {
  if (bytes_.empty()) return;
  decoder_.decode(bytesCodePage_, bytes_, text_);
  bytes_.clear();
}

void PendingText::dropLoneHigh() {
  // Bytes never wait behind a high half: each addition decodes them before setting one.
  if (pendingHigh_ == 0) return;
  text_.push_back(kReplacement);
  pendingHigh_ = 0;
}

}  // namespace korvel::rtf
