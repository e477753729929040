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

  void Text(const QString& text, const QTextCharFormat& format);
  void Image(const QTextImageFormat& format);
  void EndParagraph(const QTextBlockFormat& format);
  /// The end of the document or of a cell: a paragraph still open gets the format.
  void Finish(const QTextBlockFormat& format);
  /// A paragraph still open ends with the format, as at \par; one already ended stays so.
  void EndOpenParagraph(const QTextBlockFormat& format);

  /// Where a table goes: after the last paragraph, which stays as it is.
  QTextCursor& Cursor() { return cursor_; }
  /// After a table, writing continues in the block that follows it.
  void ContinueAt(const QTextCursor& cursor);

 private:
  void OpenPendingBlock();
  void SetBlockFormat(const QTextBlockFormat& format);

  QTextCursor cursor_;
  bool blockPending_ = false;
};

}  // namespace korvel::rtf
