#include <algorithm>

#include "formats/rtf/interpreter.h"
#include "formats/rtf/limits.h"

// The interpreter's tables: the nesting level of each paragraph, and the rows and
// tables it opens and closes in the current flow.

namespace korvel::rtf {

// \itap gives the nesting level of a paragraph; \cell and \nestcell end the cell of
// that level, \row ends a row of the outermost table, \nestrow one of a nested table.
bool Interpreter::tableWord(Word word, int value) {
  ParagraphState& p = state().paragraph;
  switch (word) {
    case Word::InTable:
      p.tableDepth = std::max(p.tableDepth, 1);
      break;
    case Word::TableLevel:
      p.tableDepth = std::clamp(value, 0, kMaxTableDepth);
      break;
    case Word::Cell:
    case Word::NestedCell:
      endCell();
      break;
    case Word::Row:
      endRow(1);
      break;
    case Word::NestedRow:
      endRow(std::max(p.tableDepth, 2));
      break;
    default:
      return false;
  }
  return true;
}

int Interpreter::contentDepth() const {
  const int depth = state().paragraph.tableDepth;
  return depth > 0 ? depth : flow_->openRows;
}

void Interpreter::enterTableDepth(int depth) {
  Flow& flow = *flow_;
  closeTablesDeeperThan(depth);
  while (flow.openRows < depth) {
    if (flow.openRows == flow.openTables && flow.openTables > 0) {  // a nested table starts
      if (nestedTables_ >= kMaxNestedTables) break;
      ++nestedTables_;
    }
    flow.listener->rowStart(flow.rows[static_cast<std::size_t>(flow.openRows)].row(), flow.openRows + 1);
    flow.paragraphHasContent = false;
    ++flow.openRows;
    flow.openTables = std::max(flow.openTables, flow.openRows);
  }
}

void Interpreter::closeTablesDeeperThan(int depth) {
  Flow& flow = *flow_;
  while (flow.openTables > depth) {
    if (flow.openRows == flow.openTables) endInnermostRow();
    flow.listener->tableEnd();
    flow.paragraphHasContent = false;
    --flow.openTables;
  }
}

void Interpreter::endInnermostRow() {
  Flow& flow = *flow_;
  RowReader& rows = flow.rows[static_cast<std::size_t>(flow.openRows - 1)];
  flow.listener->rowEnd(rows.row());
  flow.paragraphHasContent = false;
  // A nested row's definition follows its cells, so it serves that row only.
  if (flow.openRows > 1) rows = {};
  --flow.openRows;
}

// A \cell outside any table, or of a nested table beyond kMaxNestedTables, ends a
// paragraph, so its text still shows.
void Interpreter::endCell() {
  beforeContent();
  if (flow_->openRows == 0 || flow_->openRows < contentDepth())
    flow_->listener->paragraphEnd(currentParagraphFormat());
  else
    flow_->listener->cellEnd(currentParagraphFormat());
  flow_->paragraphHasContent = false;
}

// A \row with no row of its level open has nothing to end.
void Interpreter::endRow(int level) {
  if (flow_->openRows < level) return;
  closeTablesDeeperThan(level);
  endInnermostRow();
}

// Inside a nested row's definition, row words define the row of the paragraph's level.
RowReader& Interpreter::currentRowReader() {
  const int level = state().nestedRowProperties ? std::clamp(state().paragraph.tableDepth, 2, kMaxTableDepth) : 1;
  return flow_->rows[static_cast<std::size_t>(level - 1)];
}

}  // namespace korvel::rtf
