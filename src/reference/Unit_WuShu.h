#pragma once

#include "reference/five_shu_table.h"
#include "shell/fixed_dialog.h"

class QGridLayout;
class QPushButton;

namespace korvel {

class ColourButton;
struct WindowSet;

/// The five shu points of the twelve channels, a grid of 60 cells; each cell opens the
/// point card of its point. It belongs to the Ziwu method, to which "Назад" returns.
class TWuShu : public FixedDialog {
 public:
  explicit TWuShu(WindowSet& windows);

  // ColorButton1_1 … ColorButton12_5: the cells, named by row and column.
#define KORVEL_CELL_MEMBER(row, column, key) ColourButton* ColorButton##row##_##column;
  KORVEL_FIVE_SHU_GRID(KORVEL_CELL_MEMBER)
#undef KORVEL_CELL_MEMBER

  QPushButton* Button1;
  QPushButton* Button2;

 private:
#define KORVEL_CELL_HANDLER(row, column, key) void ColorButton##row##_##column##click();
  KORVEL_FIVE_SHU_GRID(KORVEL_CELL_HANDLER)
#undef KORVEL_CELL_HANDLER

  void Button1Click();
  void Button2Click();
  ColourButton* MakeCell(QGridLayout* grid, const FiveShuCell& cell);

  WindowSet& windows_;
};

}  // namespace korvel
