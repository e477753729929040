#include "formats/rtf/note_recorder.h"

#include <iterator>

namespace korvel::rtf {

namespace {

/// Marks of their own that notes carry are a character or two ("*", "**", "†").
constexpr std::size_t kMarkLength = 16;

}  // namespace

NoteRecorder::Event NoteRecorder::textEvent(std::u16string_view text, const TextFormat& format) {
  return [text = std::u16string(text), format, fontName = std::u16string(format.fontName)](Listener& listener) {
    TextFormat copy = format;
    copy.fontName = fontName;
    listener.text(text, copy);
  };
}

void NoteRecorder::add(Event event, bool opensParagraph) {
  events_.push_back(std::move(event));
  paragraphOpen_ = opensParagraph;
}

void NoteRecorder::startNote() {
  noteStart_ = events_.size();
  numbered_ = false;
  firstText_.clear();
  paragraphOpen_ = false;
}

void NoteRecorder::endNote(const ParagraphFormat& format, std::u16string_view number, const TextFormat& numberFormat) {
  if (!numbered_ && !number.empty()) {
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(noteStart_), textEvent(number, numberFormat));
    paragraphOpen_ = paragraphOpen_ || events_.size() == noteStart_ + 1;
  }
  if (paragraphOpen_) paragraphEnd(format);
}

void NoteRecorder::replay(Listener& listener) const {
  for (const Event& event : events_) event(listener);
}

void NoteRecorder::text(std::u16string_view text, const TextFormat& format) {
  if (events_.size() == noteStart_ || firstText_.empty()) firstText_ = text.substr(0, kMarkLength);
  add(textEvent(text, format), true);
}

void NoteRecorder::image(const Picture& picture) {
  add(
      [picture, data = std::string(picture.data)](Listener& listener) {
        Picture copy = picture;
        copy.data = data;
        listener.image(copy);
      },
      true);
}

void NoteRecorder::paragraphEnd(const ParagraphFormat& format) {
  add([format](Listener& listener) { listener.paragraphEnd(format); }, false);
}

void NoteRecorder::rowStart(const RowDefinition& row, int level) {
  add([row, level](Listener& listener) { listener.rowStart(row, level); }, false);
}

void NoteRecorder::cellEnd(const ParagraphFormat& format) {
  add([format](Listener& listener) { listener.cellEnd(format); }, false);
}

void NoteRecorder::rowEnd(const RowDefinition& row) {
  add([row](Listener& listener) { listener.rowEnd(row); }, false);
}

void NoteRecorder::tableEnd() {
  add([](Listener& listener) { listener.tableEnd(); }, false);
}

}  // namespace korvel::rtf
