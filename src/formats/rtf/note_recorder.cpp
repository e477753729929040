#include "formats/rtf/note_recorder.h"

#include <iterator>

namespace korvel::rtf {

NoteRecorder::Event NoteRecorder::TextEvent(std::u16string_view text, const TextFormat& format) {
  return [text = std::u16string(text), format, fontName = std::u16string(format.fontName)](Listener& listener) {
    TextFormat copy = format;
    copy.fontName = fontName;
    listener.Text(text, copy);
  };
}

void NoteRecorder::Add(Event event, bool opensParagraph) {
  events_.push_back(std::move(event));
  paragraphOpen_ = opensParagraph;
}

void NoteRecorder::StartNote() {
  noteStart_ = events_.size();
  noteHasMark_ = false;
  paragraphOpen_ = false;
}

void NoteRecorder::EndNote(const ParagraphFormat& format, std::u16string_view mark, const TextFormat& markFormat) {
  if (!noteHasMark_ && !mark.empty()) {
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(noteStart_), TextEvent(mark, markFormat));
    paragraphOpen_ = paragraphOpen_ || events_.size() == noteStart_ + 1;
  }
  if (paragraphOpen_) ParagraphEnd(format);
}

void NoteRecorder::Replay(Listener& listener) const {
  for (const Event& event : events_) event(listener);
}

void NoteRecorder::Text(std::u16string_view text, const TextFormat& format) { Add(TextEvent(text, format), true); }

void NoteRecorder::Image(const Picture& picture) {
  Add(
      [picture, data = std::string(picture.data)](Listener& listener) {
        Picture copy = picture;
        copy.data = data;
        listener.Image(copy);
      },
      true);
}

void NoteRecorder::ParagraphEnd(const ParagraphFormat& format) {
  Add([format](Listener& listener) { listener.ParagraphEnd(format); }, false);
}

void NoteRecorder::RowStart(const RowDefinition& row, int level) {
  Add([row, level](Listener& listener) { listener.RowStart(row, level); }, false);
}

void NoteRecorder::CellEnd(const ParagraphFormat& format) {
  Add([format](Listener& listener) { listener.CellEnd(format); }, false);
}

void NoteRecorder::RowEnd(const RowDefinition& row) {
  Add([row](Listener& listener) { listener.RowEnd(row); }, false);
}

void NoteRecorder::TableEnd() {
  Add([](Listener& listener) { listener.TableEnd(); }, false);
}

}  // namespace korvel::rtf
