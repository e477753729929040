#pragma once

#include <QString>

#include "reference/point_catalogue.h"
#include "shell/fixed_dialog.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace korvel {

/// The one card of a catalogued point: its display name as the title, the pictures of
/// its characters and of its location, and its description. The tables open it through
/// the operation named after the point's key (Zusanli(), LieQue() …), which shows the
/// card first and then fills it from the point's module.
class TPoint : public FixedDialog {
 public:
  TPoint();

  QLabel* Image_B;
  QLabel* Image_W;
  QFrame* Bevel1;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;

  // One operation per catalogued point, in catalogue order.
#define KORVEL_CARD_OPERATION(key, ...) void key();
  KORVEL_POINT_CATALOGUE(KORVEL_CARD_OPERATION)
#undef KORVEL_CARD_OPERATION

  void Button1Click();

 private:
  void Open(const CataloguePoint& point);

  /// The description buffer of the program: at most kModuleTextLimit units, refilled by
  /// every opening.
  QString description_;
};

}  // namespace korvel
