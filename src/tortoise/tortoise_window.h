#pragma once

#include "tortoise/tortoise_method.h"
#include "widgets/fixed_dialog.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace korvel {

class CurrentMoment;
class DoubleHourTimes;

/// The eight methods of the sacred tortoise for the double-hour of CurrentMoment: the
/// signs, the open confluent point with its trigram, vessel, pictures and description,
/// and the points of the seven following double-hours. A switch chooses for the run what
/// remainder 5 opens (TortoiseFive).
class TortoiseWindow : public FixedDialog {
  Q_OBJECT

 public:
  /// `five` lasts for the run; the window's switch sets it.
  TortoiseWindow(const CurrentMoment& moment, const DoubleHourTimes& times, TortoiseFive& five);

  void refresh() override;

 signals:
  void eightVesselsTableRequested();
  void helpRequested();
  void backRequested();
  void fiveChanged();

 private:
  QLayout* makeFiveSwitch();
  void chooseFive(int index);
  void reserveTextWidths();
  void showOpenPoint(const ConfluentPoint& point);
  void showOutlookRow(const DoubleHourSigns& now, int row);

  const CurrentMoment& moment_;
  const DoubleHourTimes& times_;
  TortoiseFive& five_;
  SignsGroups signs_;
  OutlookGroup outlook_;
  QLabel* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* vesselLabel_;
  PointView point_;
  QComboBox* fiveBox_;
  QPushButton* backButton_;
  QPushButton* eightVesselsButton_;
  QPushButton* helpButton_;
};

}  // namespace korvel
