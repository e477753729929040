#pragma once

#include <QTextBlockFormat>
#include <cstdint>
#include <functional>
#include <vector>

#include "formats/rtf/formats.h"

namespace korvel::rtf {

class BlockWriter;

/// One table, gathered row by row and written as a QTextTable when it ends: only then
/// are all rows' cell edges known, and QTextTable is cheap to build whole but not to
/// grow. The columns are all the cell edges of all rows, so that rows of different
/// cells (how Word writes merged-looking cells) line up; \clmrg and \clvmrg cells join
/// the cell before or above. A cell's content may itself write a nested table.
class TableBuilder {
 public:
  /// What a cell holds: the writer calls to replay into it, and its last paragraph's format.
  struct Content {
    std::vector<std::function<void(BlockWriter&)>> calls;
    QTextBlockFormat lastFormat;
    bool hasText = false;
  };

  void startRow(const RowDefinition& row);
  /// The cell being read, to record into.
  Content& currentCell();
  void endCell(const QTextBlockFormat& lastFormat);
  /// Returns how many cells the row's definition adds to those its content ended.
  int endRow(const RowDefinition& row);
  /// The cells the rows' content ended, nested tables' not counted.
  std::int64_t cells() const;
  /// Writes the table where the writer stands; the writer continues after it.
  void write(BlockWriter& writer);
  /// Writes the table's text as paragraphs, a cell each, where no table may stand.
  void writeAsParagraphs(BlockWriter& writer);

 private:
  struct Row {
    RowDefinition definition;
    std::vector<Content> cells = {};
    bool cellOpen = false;  ///< content has come since the last \cell
  };
  struct PlacedCell;
  struct Layout;

  Layout arrange();
  int headerRows(int tableRows) const;
  std::vector<PlacedCell> place(Row& row) const;
  static void writeAsParagraphs(const Layout& layout, std::size_t firstRow, BlockWriter& writer);

  std::vector<Row> rows_;
};

}  // namespace korvel::rtf
