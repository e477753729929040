#include "formats/rtf/block_writer.h"

#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextImageFormat>

#include "formats/rtf/qt_formats.h"

namespace korvel::rtf {

namespace {

// The n-th tab of the paragraph is taken to reach its n-th stop, as in a line of contents
// («Элемент……стр. 5»); its leader underlines the tab's width.
void DrawTabLeaders(const QTextBlock& block) {
  const QVariantList leaders = block.blockFormat().property(kTabLeadersProperty).toList();
  if (leaders.isEmpty()) return;
  const QString text = block.text();
  qsizetype stop = 0;
  for (qsizetype i = 0; i < text.size() && stop < leaders.size(); ++i) {
    if (text[i] != u'\t') continue;
    const QTextCharFormat::UnderlineStyle style = ToQtUnderline(static_cast<TabLeader>(leaders[stop++].toInt()));
    if (style == QTextCharFormat::NoUnderline) continue;
    QTextCursor tab(block);
    tab.setPosition(block.position() + static_cast<int>(i));
    tab.setPosition(block.position() + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
    QTextCharFormat leader;
    leader.setUnderlineStyle(style);
    tab.mergeCharFormat(leader);
  }
}

}  // namespace

void BlockWriter::setBlockFormat(const QTextBlockFormat& format) {
  cursor_.setBlockFormat(format);
  DrawTabLeaders(cursor_.block());
}

void BlockWriter::openPendingBlock() {
  if (!blockPending_) return;
  cursor_.insertBlock();
  blockPending_ = false;
}

void BlockWriter::text(const QString& text, const QTextCharFormat& format) {
  openPendingBlock();
  cursor_.insertText(text, format);
}

void BlockWriter::image(const QTextImageFormat& format) {
  openPendingBlock();
  cursor_.insertImage(format);
}

void BlockWriter::endParagraph(const QTextBlockFormat& format) {
  openPendingBlock();
  setBlockFormat(format);
  blockPending_ = true;
}

void BlockWriter::finish(const QTextBlockFormat& format) {
  if (!blockPending_) setBlockFormat(format);
  blockPending_ = false;
}

void BlockWriter::endOpenParagraph(const QTextBlockFormat& format) {
  if (blockPending_) return;
  setBlockFormat(format);
  blockPending_ = true;
}

void BlockWriter::continueAt(const QTextCursor& cursor) {
  cursor_ = cursor;
  blockPending_ = false;
}

}  // namespace korvel::rtf
