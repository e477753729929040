#include "formats/rtf/pending_text.h"

namespace korvel::rtf {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

void PendingText::AddBytes(int codePage, std::string_view bytes) {
  if (bytes.empty()) return;
  DropLoneHigh();
  if (!bytes_.empty() && codePage != bytesCodePage_) DecodeBytes();
  bytesCodePage_ = codePage;
  bytes_.append(bytes);
}

void PendingText::AddCharacter(char16_t c) {
  DropLoneHigh();
  DecodeBytes();
  text_.push_back(c);
}

void PendingText::AddUnicodeUnit(char16_t unit) {
  if (pendingHigh_ != 0 && IsLowSurrogate(unit)) {
    DecodeBytes();
    text_.push_back(pendingHigh_);
    text_.push_back(unit);
    pendingHigh_ = 0;
  } else if (IsHighSurrogate(unit)) {
    DropLoneHigh();
    DecodeBytes();
    pendingHigh_ = unit;
  } else {
    AddCharacter(IsLowSurrogate(unit) ? kReplacement : unit);
  }
}

std::u16string_view PendingText::Take() {
  DecodeBytes();
  taken_.swap(text_);
  text_.clear();
  return taken_;
}

void PendingText::DecodeBytes() {
  if (bytes_.empty()) return;
  decoder_.Decode(bytesCodePage_, bytes_, text_);
  bytes_.clear();
}

void PendingText::DropLoneHigh() {
  // Bytes never wait behind a high half: each Add decodes them before setting one.
  if (pendingHigh_ == 0) return;
  text_.push_back(kReplacement);
  pendingHigh_ = 0;
}

}  // namespace korvel::rtf
