#include "formats/rtf/font_table.h"

#include "formats/rtf/charsets.h"
#include "formats/rtf/limits.h"

namespace korvel::rtf {

void FontTable::begin(int index) {
  const auto found = entries_.find(index);
  if (found != entries_.end()) {
    current_ = &found->second;
  } else if (entries_.size() < static_cast<std::size_t>(kMaxTableEntries)) {
    current_ = &entries_[index];
  } else {
    current_ = nullptr;
  }
}

void FontTable::setCharset(int charset) {
  if (current_ != nullptr && current_->font.codePage == 0) current_->font.codePage = CodePageOfCharset(charset);
}

void FontTable::setCodePage(int codePage) {
  if (current_ != nullptr && codePage > 0) current_->font.codePage = codePage;
}

void FontTable::setFamily(FontFamily family) {
  if (current_ != nullptr) current_->font.family = family;
}

void FontTable::addName(std::string_view bytes) {
  if (current_ == nullptr || current_->nameComplete) return;
  const std::size_t end = bytes.find(';');
  const std::string_view name = bytes.substr(0, end);
  if (!name.empty() && current_->nameBytes.empty()) undecoded_.push_back(current_);
  current_->nameBytes.append(name);
  if (end != std::string_view::npos) current_->nameComplete = true;
}

void FontTable::finish(CodePageDecoder& decoder, int ansiCodePage) {
  for (Entry* entry : undecoded_) {
    entry->font.name.clear();
    decoder.decode(entry->font.codePage != 0 ? entry->font.codePage : ansiCodePage, entry->nameBytes, entry->font.name);
    entry->nameBytes.clear();
  }
  undecoded_.clear();
  current_ = nullptr;
}

const Font* FontTable::find(int index) const {
  const auto found = entries_.find(index);
  return found == entries_.end() ? nullptr : &found->second.font;
}

}  // namespace korvel::rtf
