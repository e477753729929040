#include <algorithm>
#include <string>

#include "formats/rtf/interpreter.h"

// The interpreter's footnotes: read into their own flow, numbered, and replayed after
// the body.

namespace korvel::rtf {

namespace {

std::u16string Number(int value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

}  // namespace

// \chftn: the number of the note it anchors, or of the note it stands in.
void Interpreter::addNoteMark() {
  if (state().character.hidden) return;
  const bool inNote = state().inNote;
  if (inNote)
    notes_.setNumbered();
  else
    anchorHasMark_ = true;
  addRaisedNumber(inNote ? notesStarted_ : notesStarted_ + 1);
}

void Interpreter::addRaisedNumber(int number) {
  if (state().character.hidden) return;
  contentListener().text(Number(number), raisedTextFormat());
}

void Interpreter::startNote() {
  flushAllText();
  ++notesStarted_;
  note_ = Flow{.listener = &notes_};
  flow_ = &note_;
  notes_.startNote();
  // A note is text of its own, in no table of the anchor's; its mark keeps the anchor's
  // character format (LibreOffice raises it only there).
  state().paragraph = {};
  state().inNote = true;
}

// A note is numbered when its anchor or the note itself writes the number (\chftn), or
// when it has no mark of its own at all, as LibreOffice numbers it; the number then
// stands at both places, so that the reader can match the two.
void Interpreter::endNote() {
  flushAllText();
  closeTablesDeeperThan(0);
  const bool numbered = anchorHasMark_ || notes_.numbered() || !noteHasMarkOfItsOwn();
  notes_.endNote(currentParagraphFormat(), numbered ? Number(notesStarted_) + u' ' : std::u16string(),
                 raisedTextFormat());
  anchorNumberDue_ = numbered && !anchorHasMark_;
  anchorHasMark_ = false;
  flow_ = &body_;
}

// A mark of its own is written twice, as text: before the note and at its start.
bool Interpreter::noteHasMarkOfItsOwn() const {
  std::u16string_view mark = notes_.firstText();
  while (!mark.empty() && mark.front() == u' ') mark.remove_prefix(1);
  mark = mark.substr(0, mark.find_first_of(u" \t"));
  std::u16string_view before = bodyTail_;
  while (!before.empty() && before.back() == u' ') before.remove_suffix(1);
  return !mark.empty() && before.ends_with(mark);
}

}  // namespace korvel::rtf
