#include "output/tabbed_text.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace korvel {
namespace {

void AppendFrame(const QTextFrame& frame, QString& out);

// A cell's text on one line; a table inside it is written as its rows run, cells apart.
QString CellText(const QTextTableCell& cell) {
  QStringList parts;
  for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
    if (const QTextFrame* inner = it.currentFrame()) {
      QString nested;
      AppendFrame(*inner, nested);
      parts << nested.simplified();
    } else if (!it.currentBlock().text().isEmpty()) {
      parts << it.currentBlock().text();
    }
  }
  return parts.join(u' ').replace(u'\t', u' ');
}

void AppendTable(const QTextTable& table, QString& out) {
  for (int row = 0; row < table.rows(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columns(); ++column) {
      const QTextTableCell cell = table.cellAt(row, column);
      // A merged cell is written once, where it starts; its other places stay empty.
      const bool origin = cell.row() == row && cell.column() == column;
      cells << (origin ? CellText(cell) : QString());
    }
    out += cells.join(u'\t') + u'\n';
  }
}

void AppendFrame(const QTextFrame& frame, QString& out) {
  for (QTextFrame::iterator it = frame.begin(); !it.atEnd(); ++it) {
    if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame()))
      AppendTable(*table, out);
    else if (const QTextFrame* inner = it.currentFrame())
      AppendFrame(*inner, out);
    else
      out += it.currentBlock().text() + u'\n';
  }
}

}  // namespace

QString TabbedText(const QTextDocument& document) {
  QString out;
  AppendFrame(*document.rootFrame(), out);
  // Qt keeps an empty block after every table; the last one ends nothing.
  while (out.endsWith(QStringLiteral("\n\n"))) out.chop(1);
  return out;
}

}  // namespace korvel
