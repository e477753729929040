#pragma once

#include "widgets/fixed_dialog.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"

class QLabel;
class QPushButton;

namespace korvel {

class CurrentMoment;
class DoubleHourTimes;
struct FeitengOpening;

/// The flying eight methods for the double-hour of CurrentMoment: the signs, the point
/// its hour stem opens with its trigram, vessel, pictures and description, the partner
/// it is used with, and the points of the seven following double-hours.
class FeitengWindow : public FixedDialog {
  Q_OBJECT

 public:
  FeitengWindow(const CurrentMoment& moment, const DoubleHourTimes& times);

  void refresh() override;

 signals:
  void helpRequested();
  void backRequested();

 private:
  QWidget* makeOpenPointGroup();
  QWidget* makePartnerGroup();
  void reserveTextWidths();
  void showPictures(const FeitengOpening& opening);
  void showOutlook(const FeitengOpening& opening);

  const CurrentMoment& moment_;
  const DoubleHourTimes& times_;
  SignsGroups signs_;
  OutlookGroup outlook_;
  QLabel* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* trigramLabel_;
  QLabel* vesselLabel_;
  QLabel* partnerLabel_;
  QLabel* partnerVesselLabel_;
  PointView point_;
  QPushButton* helpButton_;
  QPushButton* backButton_;
};

}  // namespace korvel
