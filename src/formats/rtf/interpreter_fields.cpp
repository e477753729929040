#include <algorithm>
#include <utility>

#include "formats/rtf/field_instruction.h"
#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's fields and bookmarks: the instruction is read for the target of a
// link, which the field's result then carries; a bookmark marks the text after it.

namespace korvel::rtf {

// A longer instruction holds no target worth following; it is kept one past the bound,
// so that it stays too long.
void Interpreter::addToInstruction(std::u16string_view text) {
  fieldInstruction_.append(
      text.substr(0, kMaxFieldInstruction + 1 - std::min(fieldInstruction_.size(), kMaxFieldInstruction + 1)));
}

// A link's field result follows its instruction in the field's group, which takes the link.
void Interpreter::endFieldInstruction() {
  if (fieldInstruction_.size() > kMaxFieldInstruction || links_.size() >= static_cast<std::size_t>(kMaxLinks)) return;
  std::optional<std::u16string> target = HyperlinkTarget(fieldInstruction_);
  if (!target) return;
  links_.push_back(std::move(*target));
  state().link = static_cast<int>(links_.size()) - 1;
}

void Interpreter::addToBookmarkName(std::u16string_view text) {
  bookmarkName_.append(text.substr(0, kMaxBookmarkName - std::min(bookmarkName_.size(), kMaxBookmarkName)));
}

// A bookmark marks the text that follows it, as the anchor that links within the
// document lead to. Its name is kept as Word writes it in the links, spaces aside.
void Interpreter::endBookmarkName() {
  std::u16string_view name = bookmarkName_;
  while (!name.empty() && (name.front() == u' ' || name.front() == u'\n')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == u' ' || name.back() == u'\n')) name.remove_suffix(1);
  if (name.empty() || name.find(u'\n') != std::u16string_view::npos || bookmarks_ >= kMaxBookmarks) return;
  ++bookmarks_;
  bookmarksDue_.append(name);
  bookmarksDue_.push_back(u'\n');
}

}  // namespace korvel::rtf
