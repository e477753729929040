#include <algorithm>
#include <utility>

#include "formats/rtf/field_instruction.h"
#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's fields: the instruction is read for the target of a link, which
// the field's result then carries.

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

}  // namespace korvel::rtf
