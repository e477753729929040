#pragma once

#include <string_view>

#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// What the interpreter tells a builder, in document order. References (font names,
/// picture data) live only for the call.
class Listener {
 public:
  virtual ~Listener() = default;

  virtual void text(std::u16string_view text, const TextFormat& format) = 0;
  virtual void image(const Picture& picture) = 0;
  /// The current paragraph ends with this format; another one follows.
  virtual void paragraphEnd(const ParagraphFormat& format) = 0;

  /// Content of a table row follows; `row` is the definition in force at its start.
  /// `level` is 1 for a table in the text; one more than the tables open starts a table
  /// nested in the current cell.
  virtual void rowStart(const RowDefinition& row, int level) = 0;
  /// The innermost open cell's last paragraph ends with this format.
  virtual void cellEnd(const ParagraphFormat& format) = 0;
  /// `row` is the definition in force at \row, which Word may repeat there.
  virtual void rowEnd(const RowDefinition& row) = 0;
  /// The rows of the innermost table since its start form one table.
  virtual void tableEnd() = 0;

  /// The body is over and its last paragraph has this format; the footnotes follow.
  virtual void notesStart(const ParagraphFormat& format) = 0;
  /// The body, or the footnotes, are over, with the last paragraph's format; the
  /// endnotes follow.
  virtual void endnotesStart(const ParagraphFormat& format) = 0;
  /// The input is over; the last paragraph has this format.
  virtual void documentEnd(const ParagraphFormat& format) = 0;

  /// Whether the builder takes nothing more: the interpreter then stops reading and
  /// ends the document.
  virtual bool full() const { return false; }
};

}  // namespace korvel::rtf
