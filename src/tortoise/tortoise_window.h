#pragma once

#include "widgets/fixed_dialog.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"

class QLabel;
class QPushButton;

namespace korvel {

class CurrentMoment;
struct ConfluentPoint;
struct DoubleHourSigns;

/// The eight methods of the sacred tortoise for the double-hour of CurrentMoment: the
/// signs, the open confluent point with its trigram, vessel, pictures and description,
/// and the points of the seven following double-hours.
class TortoiseWindow : public FixedDialog {
  Q_OBJECT

 public:
  explicit TortoiseWindow(const CurrentMoment& moment);

  void refresh() override;

 signals:
  void eightVesselsTableRequested();
  void helpRequested();
  void backRequested();

 private:
  void reserveTextWidths();
  void showOpenPoint(const ConfluentPoint& point);
  void showOutlookRow(const DoubleHourSigns& now, int row);

  const CurrentMoment& moment_;
  SignsGroups signs_;
  OutlookGroup outlook_;
  QLabel* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* vesselLabel_;
  PointView point_;
  QPushButton* backButton_;
  QPushButton* eightVesselsButton_;
  QPushButton* helpButton_;
};

}  // namespace korvel
