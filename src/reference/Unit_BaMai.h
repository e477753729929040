#pragma once

#include "reference/eight_vessels_table.h"
#include "shell/fixed_dialog.h"

class QGridLayout;
class QPushButton;

namespace korvel {

class ColourButton;
struct WindowSet;

/// The eight confluent points with their vessels and the places where each pair meets;
/// each point button opens the point card. It belongs to the tortoise method, to which
/// "Назад" returns.
class TBaMai : public FixedDialog {
 public:
  explicit TBaMai(WindowSet& windows);

  // ColorButton1 … ColorButton8: the points of rows 1 to 8.
#define KORVEL_POINT_BUTTON(row, key, ...) ColourButton* ColorButton##row;
  KORVEL_EIGHT_VESSELS(KORVEL_POINT_BUTTON)
#undef KORVEL_POINT_BUTTON

  QPushButton* Button1;
  QPushButton* Button2;

 private:
#define KORVEL_POINT_HANDLER(row, key, ...) void ColorButton##row##click();
  KORVEL_EIGHT_VESSELS(KORVEL_POINT_HANDLER)
#undef KORVEL_POINT_HANDLER

  void Button1Click();
  void Button2Click();
  ColourButton* MakeRow(QGridLayout* grid, const VesselRow& row);

  WindowSet& windows_;
};

}  // namespace korvel
