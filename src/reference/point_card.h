#pragma once

#include <QString>

#include "widgets/fixed_dialog.h"
#include "widgets/point_view.h"

class QFrame;
class QPushButton;

namespace korvel {

struct CataloguePoint;

/// The one card of a catalogued point: its display name as the title, the pictures of
/// its characters and of its location, and its description. «Закрыть» hides it.
class PointCard : public FixedDialog {
  Q_OBJECT

 public:
  PointCard();

  /// Shows the card first, then fills it from the point's module. A key that is not in
  /// the catalogue does nothing.
  void showPoint(const QString& key);

 private:
  void fill(const CataloguePoint& point);

  PointView point_;
  QFrame* charactersFrame_;
  QPushButton* closeButton_;
};

}  // namespace korvel
