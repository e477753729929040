#include "formats/rtf/block_writer.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextImageFormat>

namespace korvel::rtf {

void BlockWriter::OpenPendingBlock() {
  if (!blockPending_) return;
  cursor_.insertBlock();
  blockPending_ = false;
}

void BlockWriter::Text(const QString& text, const QTextCharFormat& format) {
  OpenPendingBlock();
  cursor_.insertText(text, format);
}

void BlockWriter::Image(const QTextImageFormat& format) {
  OpenPendingBlock();
  cursor_.insertImage(format);
}

void BlockWriter::EndParagraph(const QTextBlockFormat& format) {
  OpenPendingBlock();
  cursor_.setBlockFormat(format);
  blockPending_ = true;
}

void BlockWriter::Finish(const QTextBlockFormat& format) {
  if (!blockPending_) cursor_.setBlockFormat(format);
  blockPending_ = false;
}

void BlockWriter::EndOpenParagraph(const QTextBlockFormat& format) {
  if (blockPending_) return;
  cursor_.setBlockFormat(format);
  blockPending_ = true;
}

void BlockWriter::ContinueAt(const QTextCursor& cursor) {
  cursor_ = cursor;
  blockPending_ = false;
}

}  // namespace korvel::rtf
