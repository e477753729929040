#include "formats/rtf/table_builder.h"

#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

#include "formats/rtf/block_writer.h"
#include "formats/rtf/limits.h"
#include "formats/rtf/qt_formats.h"

namespace korvel::rtf {

namespace {

/// The width Word gives a cell that has content but no \cellx.
constexpr int kDefaultCellWidth = 1440;
constexpr double kCellPadding = 3.0;

// The one border every cell has on every side, if they share one.
template <class Rows>
std::optional<BorderLine> SharedBorder(const Rows& rows) {
  std::optional<BorderLine> shared;
  for (const auto& row : rows)
    for (const auto& cell : row) {
      if (cell.covered) continue;
      const CellDefinition& d = cell.definition;
      if (!shared) shared = d.top;
      for (const BorderLine& side : {d.top, d.left, d.bottom, d.rightBorder})
        if (!(side == *shared)) return std::nullopt;
    }
  return shared;
}

void Replay(const std::vector<const TableBuilder::Content*>& contents, BlockWriter& writer) {
  for (std::size_t i = 0; i < contents.size(); ++i) {
    if (i > 0) writer.endParagraph(contents[i - 1]->lastFormat);
    for (const auto& call : contents[i]->calls) call(writer);
  }
  if (!contents.empty()) writer.finish(contents.back()->lastFormat);
}

}  // namespace

struct TableBuilder::PlacedCell {
  int left = 0;
  int right = 0;
  CellDefinition definition;
  std::vector<const Content*> contents = {};  ///< more than one where merged cells joined it
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  bool covered = false;  ///< joined into the cell above
};

struct TableBuilder::Layout {
  std::vector<int> edges;  ///< column edges, ascending
  std::vector<std::vector<PlacedCell>> rows;
};

void TableBuilder::startRow(const RowDefinition& row) { rows_.push_back({.definition = row}); }

// Content beyond the cells a row may have joins its last cell as further paragraphs.
TableBuilder::Content& TableBuilder::currentCell() {
  Row& row = rows_.back();
  if (row.cellOpen) return row.cells.back();
  row.cellOpen = true;
  if (row.cells.size() < static_cast<std::size_t>(kMaxCellsPerRow)) return row.cells.emplace_back();
  Content& last = row.cells.back();
  last.calls.push_back([format = last.lastFormat](BlockWriter& writer) { writer.endParagraph(format); });
  return last;
}

void TableBuilder::endCell(const QTextBlockFormat& lastFormat) {
  currentCell().lastFormat = lastFormat;
  rows_.back().cellOpen = false;
}

// Word repeats the definition before \row; it counts where the row began without one.
int TableBuilder::endRow(const RowDefinition& row) {
  Row& current = rows_.back();
  if (current.definition.cells.empty()) current.definition = row;
  current.cellOpen = false;
  return std::max(0, static_cast<int>(current.definition.cells.size()) - static_cast<int>(current.cells.size()));
}

// Cell edges from the definition, kept strictly ascending; cells beyond it get a
// default width, and a \clmrg cell widens the one before it.
std::vector<TableBuilder::PlacedCell> TableBuilder::place(Row& row) const {
  const std::vector<CellDefinition>& defined = row.definition.cells;
  const std::size_t count = std::max<std::size_t>({defined.size(), row.cells.size(), 1});
  std::vector<PlacedCell> placed;
  int edge = row.definition.left;
  for (std::size_t i = 0; i < count; ++i) {
    const CellDefinition definition =
        i < defined.size() ? defined[i] : CellDefinition{.right = edge + kDefaultCellWidth};
    const int right = std::max(definition.right, edge + 1);
    const Content* content = i < row.cells.size() ? &row.cells[i] : nullptr;
    if (definition.horizontal == Merge::Continue && !placed.empty()) {
      placed.back().right = right;
      if (content != nullptr && content->hasText) placed.back().contents.push_back(content);
    } else {
      PlacedCell cell{.left = edge, .right = right, .definition = definition};
      if (content != nullptr) cell.contents.push_back(content);
      placed.push_back(std::move(cell));
    }
    edge = right;
  }
  return placed;
}

TableBuilder::Layout TableBuilder::arrange() {
  Layout layout;
  for (Row& row : rows_) layout.rows.push_back(place(row));
  for (const auto& row : layout.rows) {
    layout.edges.push_back(row.front().left);
    for (const PlacedCell& cell : row) layout.edges.push_back(cell.right);
  }
  std::sort(layout.edges.begin(), layout.edges.end());
  layout.edges.erase(std::unique(layout.edges.begin(), layout.edges.end()), layout.edges.end());
  // Rows whose edges do not line up at all would give too many columns: then cells
  // simply follow one another, one column each.
  if (layout.edges.size() > static_cast<std::size_t>(kMaxCellsPerRow) + 1) {
    std::size_t widest = 0;
    for (auto& row : layout.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        row[i].left = static_cast<int>(i);
        row[i].right = static_cast<int>(i) + 1;
      }
      widest = std::max(widest, row.size());
    }
    layout.edges.resize(widest + 1);
    for (std::size_t i = 0; i <= widest; ++i) layout.edges[i] = static_cast<int>(i);
  }
  const auto column = [&](int edge) {
    return static_cast<int>(std::lower_bound(layout.edges.begin(), layout.edges.end(), edge) - layout.edges.begin());
  };
  // A \clvmrg cell joins the cell above when that one covers exactly its columns.
  std::vector<PlacedCell*> above(layout.edges.size(), nullptr);
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    for (PlacedCell& cell : layout.rows[r]) {
      cell.row = static_cast<int>(r);
      cell.column = column(cell.left);
      cell.columnSpan = column(cell.right) - cell.column;
      PlacedCell* anchor = above[static_cast<std::size_t>(cell.column)];
      if (cell.definition.vertical == Merge::Continue && anchor != nullptr && anchor->columnSpan == cell.columnSpan &&
          anchor->row + anchor->rowSpan == cell.row) {
        ++anchor->rowSpan;
        cell.covered = true;
        for (const Content* content : cell.contents)
          if (content->hasText) anchor->contents.push_back(content);
      } else {
        above[static_cast<std::size_t>(cell.column)] = &cell;
      }
    }
  }
  return layout;
}

// The rows that repeat on each page are the \trhdr rows the table begins with.
int TableBuilder::headerRows(int tableRows) const {
  int header = 0;
  while (header < tableRows && rows_[static_cast<std::size_t>(header)].definition.header) ++header;
  return header;
}

void TableBuilder::write(BlockWriter& writer) {
  if (rows_.empty()) return;
  Layout layout = arrange();
  const int columns = static_cast<int>(layout.edges.size()) - 1;
  const int tableRows = std::min(static_cast<int>(layout.rows.size()), std::max(1, kMaxCellsPerTable / columns));

  QTextTableFormat format;
  format.setBorderCollapse(true);
  format.setBorder(0);
  format.setCellSpacing(0);
  format.setCellPadding(kCellPadding);
  QList<QTextLength> widths;
  for (int c = 0; c < columns; ++c)
    widths.append(QTextLength(
        QTextLength::FixedLength,
        (layout.edges[static_cast<std::size_t>(c) + 1] - layout.edges[static_cast<std::size_t>(c)]) / kTwipsPerPixel));
  format.setColumnWidthConstraints(widths);
  format.setHeaderRowCount(headerRows(tableRows));
  const std::optional<BorderLine> shared = SharedBorder(layout.rows);
  const bool grid = shared && SetTableGrid(format, *shared);
  QTextTable* table = writer.cursor().insertTable(tableRows, columns, format);

  // Content first, merges last: each merge makes QTextTable rebuild its grid.
  for (int r = 0; r < tableRows; ++r) {
    for (const PlacedCell& cell : layout.rows[static_cast<std::size_t>(r)]) {
      if (cell.covered) continue;
      QTextTableCell target = table->cellAt(cell.row, cell.column);
      target.setFormat(ToCellFormat(cell.definition, !grid));
      BlockWriter cellWriter(target.firstCursorPosition());
      Replay(cell.contents, cellWriter);
    }
  }
  for (int r = 0; r < tableRows; ++r)
    for (const PlacedCell& cell : layout.rows[static_cast<std::size_t>(r)])
      if (!cell.covered && (cell.rowSpan > 1 || cell.columnSpan > 1))
        table->mergeCells(cell.row, cell.column, std::min(cell.rowSpan, tableRows - cell.row), cell.columnSpan);

  QTextCursor after = writer.cursor();
  after.setPosition(table->lastPosition() + 1);
  writer.continueAt(after);
  // Rows beyond what one table may hold keep their text as paragraphs.
  writeAsParagraphs(layout, static_cast<std::size_t>(tableRows), writer);
  rows_.clear();
}

std::int64_t TableBuilder::cells() const {
  std::int64_t count = 0;
  for (const Row& row : rows_) count += static_cast<std::int64_t>(row.cells.size());
  return count;
}

void TableBuilder::writeAsParagraphs(BlockWriter& writer) {
  if (rows_.empty()) return;
  writeAsParagraphs(arrange(), 0, writer);
  rows_.clear();
}

void TableBuilder::writeAsParagraphs(const Layout& layout, std::size_t firstRow, BlockWriter& writer) {
  for (std::size_t r = firstRow; r < layout.rows.size(); ++r) {
    for (const PlacedCell& cell : layout.rows[r]) {
      if (cell.covered || cell.contents.empty()) continue;
      Replay(cell.contents, writer);
      writer.endParagraph(cell.contents.back()->lastFormat);
    }
  }
}

}  // namespace korvel::rtf
