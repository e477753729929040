#include "formats/rtf/note_recorder.h"

#include <iterator>

namespace korvel::rtf {

namespace {

/// Marks of their own that notes carry are a character or two ("*", "**", "†").
constexpr std::size_t kMarkLength = 16;

}  // namespace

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
  numbered_ = false;
  firstText_.clear();
  paragraphOpen_ = false;
}

void NoteRecorder::EndNote(const ParagraphFormat& format, std::u16string_view number, const TextFormat& numberFormat) {
  if (!numbered_ && !number.empty()) {
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(noteStart_), TextEvent(number, numberFormat));
    paragraphOpen_ = paragraphOpen_ || events_.size() == noteStart_ + 1;
  }
  if (paragraphOpen_) ParagraphEnd(format);
}

void NoteRecorder::Replay(Listener& listener) const {
  for (const Event& event : events_) event(listener);
}

void NoteRecorder::Text(std::u16string_view text, const TextFormat& format) {
  if (events_.size() == noteStart_ || firstText_.empty()) firstText_ = text.substr(0, kMarkLength);
  Add(TextEvent(text, format), true);
}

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
