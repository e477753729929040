#pragma once

#include <QTextCursor>

class QString;
class QTextBlockFormat;
class QTextCharFormat;
class QTextImageFormat;

namespace korvel::rtf {

/// Writes paragraphs through a cursor. A paragraph end opens the next block only when
/// content follows, so the \par that ends every RTF file (and that some writers put
/// before each \cell) leaves no empty last line, as RichEdit reads it. A paragraph whose
/// stops have leaders gets them drawn once its format is known.
class BlockWriter {
 public:
  explicit BlockWriter(const QTextCursor& cursor) : cursor_(cursor) {}

  void text(const QString& text, const QTextCharFormat& format);
  void image(const QTextImageFormat& format);
  void endParagraph(const QTextBlockFormat& format);
  /// The end of the document or of a cell: a paragraph still open gets the format.
  void finish(const QTextBlockFormat& format);
  /// A paragraph still open ends with the format, as at \par; one already ended stays so.
  void endOpenParagraph(const QTextBlockFormat& format);

  /// Where a table goes: after the last paragraph, which stays as it is.
  QTextCursor& cursor() { return cursor_; }
  /// After a table, writing continues in the block that follows it.
  void continueAt(const QTextCursor& cursor);

 private:
  void openPendingBlock();
  void setBlockFormat(const QTextBlockFormat& format);

  QTextCursor cursor_;
  bool blockPending_ = false;
};

}  // namespace korvel::rtf
