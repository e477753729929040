#pragma once

#include <QString>

#include "widgets/fixed_dialog.h"
#include "widgets/point_view.h"

class QFrame;
class QPushButton;

namespace korvel {

struct CataloguePoint;

/// The one card of a catalogued point: its display name as the title, the pictures of
/// its characters and of its location, and its description. «Когда открыта…» asks for
/// the planner of the point; «Закрыть» hides the card.
class PointCard : public FixedDialog {
  Q_OBJECT

 public:
  PointCard();

  /// Shows the card first, then fills it from the point's module. A key that is not in
  /// the catalogue does nothing.
  void showPoint(const QString& key);

 signals:
  /// «Когда открыта…»: the planner, for the point the card shows.
  void whenOpenRequested(const QString& key);

 private:
  void fill(const CataloguePoint& point);

  PointView point_;
  QString key_;
  QFrame* charactersFrame_;
  QPushButton* whenOpenButton_;
  QPushButton* closeButton_;
};

}  // namespace korvel
