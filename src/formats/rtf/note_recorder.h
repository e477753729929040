#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formats/rtf/listener.h"

namespace korvel::rtf {

/// Keeps what the notes of a document report, in their own copies, until the body is
/// over and they can follow it: word processors set footnotes at the foot of the page,
/// which a single flowing document does not have, so they go after the text.
class NoteRecorder final : public Listener {
 public:
  /// A note begins; its events follow.
  void startNote();
  /// The note being read is over: its last paragraph, if still open, ends with `format`.
  /// A note with no number of its own gets `number` in front, as `numberFormat` sets it.
  void endNote(const ParagraphFormat& format, std::u16string_view number, const TextFormat& numberFormat);
  /// The note being read writes its number (\chftn).
  void setNumbered() { numbered_ = true; }
  bool numbered() const { return numbered_; }
  /// The first text of the note being read, where a note with a mark of its own writes it.
  std::u16string_view firstText() const { return firstText_; }

  bool empty() const { return events_.empty(); }
  /// Sends every note to `listener`, in order.
  void replay(Listener& listener) const;

  void text(std::u16string_view text, const TextFormat& format) override;
  void image(const Picture& picture) override;
  void paragraphEnd(const ParagraphFormat& format) override;
  void rowStart(const RowDefinition& row, int level) override;
  void cellEnd(const ParagraphFormat& format) override;
  void rowEnd(const RowDefinition& row) override;
  void tableEnd() override;
  void notesStart(const ParagraphFormat&) override {}
  void endnotesStart(const ParagraphFormat&) override {}
  void documentEnd(const ParagraphFormat&) override {}

 private:
  using Event = std::function<void(Listener&)>;
  static Event textEvent(std::u16string_view text, const TextFormat& format);
  void add(Event event, bool opensParagraph);

  std::vector<Event> events_;
  std::size_t noteStart_ = 0;  ///< where the events of the note being read begin
  bool numbered_ = false;
  std::u16string firstText_;
  bool paragraphOpen_ = false;  ///< content has come since the last paragraph end
};

}  // namespace korvel::rtf
