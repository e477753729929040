#pragma once

#include <array>

#include "reference/five_shu_table.h"
#include "widgets/fixed_dialog.h"

class QGridLayout;
class QPushButton;

namespace korvel {

class ColourButton;

/// The five shu points of the twelve channels, a grid of 60 cells. A cell asks for the
/// point card of its point; the table belongs to a method window, to which «Назад» returns.
class FiveShuWindow : public FixedDialog {
  Q_OBJECT

 public:
  FiveShuWindow();

  /// The button of a cell, named cellButton<row>_<column>; row 1..12, column 1..5.
  ColourButton* cellButton(int row, int column) const;

 signals:
  void pointRequested(const QString& key);
  void helpRequested();
  void backRequested();

 private:
  ColourButton* makeCell(QGridLayout* grid, int row, int column);

  std::array<ColourButton*, kFiveShuRows * kFiveShuColumns> cellButtons_{};
  QPushButton* backButton_;
  QPushButton* helpButton_;
};

}  // namespace korvel
