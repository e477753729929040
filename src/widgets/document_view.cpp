#include "widgets/document_view.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <numeric>
#include <vector>

#include "files/user_error.h"

namespace korvel {

namespace {

void FitTablesIn(QTextFrame& frame, double width);

// The columns' widths when all are fixed; none otherwise, as Qt fits the others itself.
std::vector<double> FixedColumnWidths(const QTextTableFormat& format) {
  std::vector<double> widths;
  for (const QTextLength& length : format.columnWidthConstraints()) {
    if (length.type() != QTextLength::FixedLength) return {};
    widths.push_back(length.rawValue());
  }
  return widths;
}

// The room a table has for its columns in a frame that is `width` wide.
double ColumnRoom(const QTextTableFormat& format, double width) {
  const int columns = format.columns();
  return width - format.leftMargin() - format.rightMargin() - 2 * format.border() -
         (columns + 1) * format.cellSpacing();
}

// Shrunk, the columns take their shares of the whole width, as percentages; Qt keeps
// them so however the view is laid out. The tables in its cells get the columns' new
// widths to fit in.
void FitTable(QTextTable& table, double width) {
  QTextTableFormat format = table.format();
  std::vector<double> widths = FixedColumnWidths(format);
  const double room = ColumnRoom(format, width);
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (!widths.empty() && total > room && room > 0) {
    QList<QTextLength> shares;
    for (double& column : widths) {
      shares.append(QTextLength(QTextLength::PercentageLength, 100.0 * column / total));
      column *= room / total;
    }
    format.setColumnWidthConstraints(shares);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setFormat(format);
  }
  for (QTextFrame* nested : table.childFrames()) {
    const QTextTableCell cell = table.cellAt(nested->firstPosition());
    if (widths.empty() || !cell.isValid()) continue;
    double cellWidth = -2 * format.cellPadding();
    for (int c = cell.column(); c < cell.column() + cell.columnSpan() && c < static_cast<int>(widths.size()); ++c)
      cellWidth += widths[static_cast<std::size_t>(c)];
    FitTablesIn(*nested, cellWidth);
  }
}

void FitTablesIn(QTextFrame& frame, double width) {
  if (auto* table = qobject_cast<QTextTable*>(&frame)) {
    FitTable(*table, width);
    return;
  }
  for (QTextFrame* child : frame.childFrames()) FitTablesIn(*child, width);
}

// A stop beyond the line's end would push its text onto a line of its own, leaders lost,
// as a table of contents written for a wider page has its page numbers: such a stop
// stands at the line's end instead, where a right-aligned one puts its text flush.
void PullTabStopsIn(QTextDocument& document, double width) {
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    QTextBlock block = it.currentBlock();
    if (!block.isValid()) continue;
    QTextBlockFormat format = block.blockFormat();
    QList<QTextOption::Tab> tabs = format.tabPositions();
    const double lineEnd = width - format.leftMargin() - format.rightMargin() - format.textIndent();
    bool pulled = false;
    for (QTextOption::Tab& tab : tabs) {
      if (tab.position <= lineEnd || lineEnd <= 0) continue;
      tab.position = lineEnd;
      pulled = true;
    }
    if (!pulled) continue;
    format.setTabPositions(tabs);
    QTextCursor(block).setBlockFormat(format);
  }
}

bool HasBookmark(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
  return false;
}

}  // namespace

bool FollowLinkWithin(QTextEdit& view, const QUrl& link) {
  if (!link.scheme().isEmpty() || !link.path().isEmpty() || !link.hasFragment()) return false;
  const QString name = link.fragment(QUrl::FullyDecoded);
  if (!HasBookmark(*view.document(), name))
    throw UserError(QCoreApplication::translate("korvel::DocumentView", "Закладка %1 не найдена в тексте").arg(name));
  view.scrollToAnchor(name);
  return true;
}

void ShowDocument(QTextEdit& view, std::unique_ptr<QTextDocument> document) {
  // The view keeps the font it gives its documents. It lays a new one out at its own
  // width as it takes it, after the document's first layout, which is skipped by a
  // null page size, so that the document is laid out once. A document that is the
  // view's child is deleted by the view when the next one takes its place.
  document->setDefaultFont(view.document()->defaultFont());
  document->setPageSize(QSizeF(0, 0));
  // A table wider than the view would need a scroll bar sideways: it is shrunk to fit.
  const double width = view.viewport()->width() - 2 * document->documentMargin();
  FitTablesIn(*document->rootFrame(), width);
  PullTabStopsIn(*document, width);
  document->setParent(&view);
  view.setDocument(document.release());
}

}  // namespace korvel
