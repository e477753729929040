#include "helpgen/help_document.h"

#include <QColor>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <vector>

#include "helpgen/keep_together.h"
#include "helpgen/table_widths.h"
#include "styles/ruled_table.h"

namespace korvel::helpgen {

namespace {

/// Arial is on every Windows, and fontconfig gives a metric twin of it elsewhere. Ten
/// points keep about 75 characters on a line of the 632-pixel help window.
constexpr char kBodyFamily[] = "Arial";
constexpr double kBodyPointSize = 10.0;

/// Margins in pixels, as QTextBlockFormat holds them; the writer turns them into twips.
struct HeadingStyle {
  int level;
  double pointSize;
  double topMargin;
  double bottomMargin;
};

// Qt marks Markdown headings with a relative size the RTF writer cannot express, so they
// get real point sizes here: the title, the sections and their subsections.
constexpr HeadingStyle kHeadingStyles[] = {
    {1, 14.0, 0.0, 6.0},
    {2, 12.0, 12.0, 4.0},
    {3, 10.5, 8.0, 2.0},
};

/// Navy, the colour of the headings in the program's table windows.
constexpr QRgb kHeadingColor = 0x000080;

constexpr double kListIndent = 14.0;
constexpr double kListItemSpacing = 2.0;

constexpr char kJoinAbove[] = "^^";

std::vector<QTextBlock> Blocks(const QTextDocument& document) {
  std::vector<QTextBlock> blocks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) blocks.push_back(block);
  return blocks;
}

void StyleHeading(const QTextBlock& block, const HeadingStyle& style) {
  QTextCursor cursor(block);
  QTextBlockFormat blockFormat = block.blockFormat();
  blockFormat.setTopMargin(style.topMargin);
  blockFormat.setBottomMargin(style.bottomMargin);
  cursor.setBlockFormat(blockFormat);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    QTextCharFormat format = fragment.charFormat();
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    format.setFontPointSize(style.pointSize);
    format.setForeground(QColor(kHeadingColor));
    cursor.setPosition(fragment.position());
    cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
  }
}

void StyleHeadings(const QTextDocument& document) {
  for (const QTextBlock& block : Blocks(document)) {
    const int level = block.blockFormat().headingLevel();
    const auto* style = std::find_if(std::begin(kHeadingStyles), std::end(kHeadingStyles),
                                     [level](const HeadingStyle& s) { return s.level == level; });
    if (style != std::end(kHeadingStyles)) StyleHeading(block, *style);
  }
}

struct ListItem {
  QTextBlock block;
  QString marker;  ///< "1." for a numbered item, "•" for a bulleted one
  int indent;
};

// The writer has no list tables, so each item becomes a paragraph that starts with its
// marker and hangs by the marker's width: wrapped lines align with the item's text.
void FlattenListItem(const ListItem& item) {
  const QString marker = item.marker + QLatin1Char(' ');
  QTextCursor cursor(item.block);
  cursor.insertText(marker, item.block.charFormat());
  const QFontMetricsF metrics(item.block.charFormat().font().resolve(item.block.document()->defaultFont()));
  QTextBlockFormat format = item.block.blockFormat();
  format.setIndent(0);
  format.setLeftMargin(kListIndent * item.indent + metrics.horizontalAdvance(marker));
  format.setTextIndent(-metrics.horizontalAdvance(marker));
  format.setTopMargin(kListItemSpacing);
  format.setBottomMargin(kListItemSpacing);
  cursor.setBlockFormat(format);
}

void FlattenLists(const QTextDocument& document) {
  // Markers first: taking an item out of its list renumbers the items after it.
  std::vector<ListItem> items;
  for (const QTextBlock& block : Blocks(document)) {
    if (QTextList* list = block.textList()) {
      // Qt numbers the bullet styles too (its suffix "." alone); they are negative.
      const bool bullet = list->format().style() < 0;
      items.push_back({block, bullet ? QStringLiteral("•") : list->itemText(block), list->format().indent()});
    }
  }
  for (const ListItem& item : items) {
    item.block.textList()->remove(item.block);
    FlattenListItem(item);
  }
}

QString CellText(const QTextTableCell& cell) {
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

void ClearCell(const QTextTableCell& cell) {
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

// Markdown has no merged cells; as in MultiMarkdown, a cell that holds only kJoinAbove
// joins the cell above it, so one text can stand beside a pair of rows.
void JoinMarkedCells(QTextTable& table) {
  const int headerRows = table.format().headerRowCount();
  for (int c = 0; c < table.columns(); ++c) {
    for (int top = headerRows; top < table.rows();) {
      int rows = 1;
      while (top + rows < table.rows() && CellText(table.cellAt(top + rows, c)) == QLatin1String(kJoinAbove))
        ClearCell(table.cellAt(top + rows++, c));
      if (rows > 1) table.mergeCells(top, c, rows, 1);
      top += rows;
    }
  }
}

// Ruled cells without spacing, a shaded header row and columns fitted to their text;
// Qt's Markdown tables have a double outset border and no padding.
void StyleTable(QTextTable& table) {
  QTextTableFormat format = RuledTableFormat(table.format());
  table.setFormat(format);
  JoinMarkedCells(table);
  for (int c = 0; c < table.columns(); ++c) ShadeHeaderCell(table.cellAt(0, c));
  QList<QTextLength> widths;
  for (const double width : FitColumnWidths(table)) widths.append(QTextLength(QTextLength::FixedLength, width));
  format.setColumnWidthConstraints(widths);
  table.setFormat(format);
}

void StyleTables(const QTextFrame& frame) {
  for (QTextFrame* child : frame.childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) StyleTable(*table);
    StyleTables(*child);
  }
}

}  // namespace

void BuildHelpDocument(const QString& markdown, QTextDocument& document) {
  // The font comes first: Qt derives the spacing of Markdown paragraphs from it.
  document.setDefaultFont(QFont(QString::fromLatin1(kBodyFamily), static_cast<int>(kBodyPointSize)));
  document.setMarkdown(markdown);
  KeepTogether(document);
  StyleHeadings(document);
  FlattenLists(document);
  StyleTables(*document.rootFrame());
}

}  // namespace korvel::helpgen
