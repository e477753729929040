#include "helpgen/table_widths.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <vector>

namespace korvel::helpgen {

namespace {

/// What a column needs besides its text: padding on both sides, the rule, and a few
/// pixels for a reader whose font runs a little wider than the one measured here.
constexpr double kSlack = 6.0;

struct Extent {
  double line = 0.0;  ///< the longest paragraph, unbroken
  double word = 0.0;  ///< the longest word, which must not be broken
};

/// What one column needs, in pixels with padding.
struct Column {
  double heading = 0.0;  ///< its header row on one line
  double body = 0.0;     ///< its longest line below the header row
  double word = 0.0;     ///< its longest word anywhere
};

Extent Measure(const QTextBlock& block) {
  const QFont base = block.document()->defaultFont();
  static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
  Extent extent;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QFontMetricsF metrics(fragment.charFormat().font().resolve(base));
    extent.line += metrics.horizontalAdvance(fragment.text());
    for (const QString& word : fragment.text().split(kSpaces, Qt::SkipEmptyParts))
      extent.word = std::max(extent.word, metrics.horizontalAdvance(word));
  }
  return extent;
}

Extent Measure(const QTextTableCell& cell) {
  Extent extent;
  for (auto it = cell.begin(); !it.atEnd(); ++it) {
    const Extent block = Measure(it.currentBlock());
    extent.line = std::max(extent.line, block.line);
    extent.word = std::max(extent.word, block.word);
  }
  return extent;
}

std::vector<Column> MeasureColumns(const QTextTable& table) {
  const double extra = 2 * table.format().cellPadding() + table.format().border() + kSlack;
  const int headerRows = table.format().headerRowCount();
  std::vector<Column> columns(static_cast<std::size_t>(table.columns()));
  for (int r = 0; r < table.rows(); ++r) {
    for (int c = 0; c < table.columns(); ++c) {
      const Extent cell = Measure(table.cellAt(r, c));
      Column& column = columns[static_cast<std::size_t>(c)];
      double& line = r < headerRows ? column.heading : column.body;
      line = std::max(line, cell.line + extra);
      column.word = std::max(column.word, cell.word + extra);
    }
  }
  for (Column& column : columns) {
    column.body = std::max(column.body, column.word);
    column.heading = std::max(column.heading, column.body);
  }
  return columns;
}

/// Each column its target where all targets fit, else its longest word plus a share of
/// the room left, in proportion to what it would need beyond that word.
QList<double> Share(const std::vector<Column>& columns, const std::vector<double>& targets) {
  double wanted = 0.0;
  double words = 0.0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    wanted += targets[c];
    words += columns[c].word;
  }
  QList<double> widths;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (wanted <= kMaxTableWidth)
      widths.append(targets[c]);
    else if (words >= kMaxTableWidth || wanted <= words)
      widths.append(columns[c].word);
    else
      widths.append(columns[c].word + (kMaxTableWidth - words) * (targets[c] - columns[c].word) / (wanted - words));
  }
  return widths;
}

}  // namespace

QList<double> FitColumnWidths(const QTextTable& table) {
  const std::vector<Column> columns = MeasureColumns(table);
  std::vector<double> headings;
  std::vector<double> bodies;
  double wanted = 0.0;
  for (const Column& column : columns) {
    headings.push_back(column.heading);
    bodies.push_back(column.body);
    wanted += column.heading;
  }
  // Headings stay on one line where the table still fits; else they wrap before the content does.
  return Share(columns, wanted <= kMaxTableWidth ? headings : bodies);
}

}  // namespace korvel::helpgen
