#pragma once

#include <array>

#include "reference/eight_vessels_table.h"
#include "widgets/fixed_dialog.h"

class QGridLayout;
class QPushButton;

namespace korvel {

class ColourButton;

/// The eight confluent points with their vessels and the places where each pair meets.
/// A point button asks for the point card; the table belongs to a method window,
/// to which «Назад» returns.
class EightVesselsWindow : public FixedDialog {
  Q_OBJECT

 public:
  EightVesselsWindow();

  /// The point button of a row, named pointButton<row>; row 1..8.
  ColourButton* pointButton(int row) const;

 signals:
  void pointRequested(const QString& key);
  void helpRequested();
  void backRequested();

 private:
  ColourButton* makeRow(QGridLayout* grid, int row);

  std::array<ColourButton*, kVesselRows> pointButtons_{};
  QPushButton* backButton_;
  QPushButton* helpButton_;
};

}  // namespace korvel
