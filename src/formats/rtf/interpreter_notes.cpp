#include <string>
#include <utility>

#include "formats/rtf/interpreter.h"

// The interpreter's notes, footnotes and endnotes: read into their own flow, numbered,
// and replayed after the body.

namespace korvel::rtf {

// \chftn: the number of the note it anchors, or of the note it stands in. At the anchor
// it waits for the note, which tells its kind.
void Interpreter::addNoteMark() {
  if (state().character.hidden) return;
  if (!state().inNote) {
    anchorHasMark_ = true;
    anchorMarkWaits_ = true;
    return;
  }
  currentNotes().setNumbered();
  addRaisedText(readingEndnote_ ? noteNumber(true, endnotesStarted_) : noteNumber(false, footnotesStarted_));
}

// A mark that waited for its note shows what the next note will be, had it been a footnote.
void Interpreter::releaseAnchorMark() {
  if (!std::exchange(anchorMarkWaits_, false)) return;
  addRaisedText(noteNumber(false, footnotesStarted_ + 1));
}

std::u16string Interpreter::noteNumber(bool endnote, int number) const {
  return NoteNumberText(number, endnote ? endnoteNumbering_ : footnoteNumbering_);
}

void Interpreter::addRaisedText(std::u16string_view text) {
  if (state().character.hidden) return;
  contentListener().text(text, raisedTextFormat());
}

void Interpreter::startNote() {
  flushAllText();
  ++footnotesStarted_;
  readingEndnote_ = false;
  note_ = Flow{.listener = &footnotes_};
  flow_ = &note_;
  footnotes_.startNote();
  // A note is text of its own, in no table of the anchor's; its mark keeps the anchor's
  // character format (LibreOffice raises it only there).
  state().paragraph = {};
  state().inNote = true;
}

// \ftnalt, first in the note: it is an endnote, counted and kept apart.
void Interpreter::makeNoteAnEndnote() {
  if (readingEndnote_) return;
  flushText();
  readingEndnote_ = true;
  --footnotesStarted_;
  ++endnotesStarted_;
  note_.listener = &endnotes_;
  endnotes_.startNote();
}

// A note is numbered when its anchor or the note itself writes the number (\chftn), or
// when it has no mark of its own at all, as LibreOffice numbers it; the number then
// stands at both places, so that the reader can match the two.
void Interpreter::endNote() {
  flushAllText();
  closeTablesDeeperThan(0);
  NoteRecorder& notes = currentNotes();
  const bool numbered = anchorHasMark_ || notes.numbered() || !noteHasMarkOfItsOwn();
  const std::u16string number =
      readingEndnote_ ? noteNumber(true, endnotesStarted_) : noteNumber(false, footnotesStarted_);
  notes.endNote(currentParagraphFormat(), numbered ? number + u' ' : std::u16string(), raisedTextFormat());
  const bool anchorShowsNumber = anchorHasMark_ && !anchorMarkWaits_;
  anchorNumberDue_ = numbered && !anchorShowsNumber ? number : std::u16string();
  anchorHasMark_ = false;
  anchorMarkWaits_ = false;
  readingEndnote_ = false;
  flow_ = &body_;
}

// A mark of its own is written twice, as text: before the note and at its start.
bool Interpreter::noteHasMarkOfItsOwn() const {
  std::u16string_view mark = (readingEndnote_ ? endnotes_ : footnotes_).firstText();
  while (!mark.empty() && mark.front() == u' ') mark.remove_prefix(1);
  mark = mark.substr(0, mark.find_first_of(u" \t"));
  std::u16string_view before = bodyTail_;
  while (!before.empty() && before.back() == u' ') before.remove_suffix(1);
  return !mark.empty() && before.ends_with(mark);
}

}  // namespace korvel::rtf
