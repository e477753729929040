#pragma once

#include <array>

#include "widgets/fixed_dialog.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korvel {

class CurrentMoment;
class DoubleHourTimes;

/// The Ziwu method by the branches for the double-hour of CurrentMoment: the signs, the
/// channel at its maximum, its points with their roles (reduce, reinforce, own, source),
/// the one chosen of them with its pictures and description, and the channels of the
/// seven following double-hours.
class NaziWindow : public FixedDialog {
  Q_OBJECT

 public:
  static constexpr int kPointRows = 4;

  NaziWindow(const CurrentMoment& moment, const DoubleHourTimes& times);

  void refresh() override;

 signals:
  void helpRequested();
  void backRequested();

 private:
  QWidget* makeHourGroup();
  void reserveTextWidths();
  void showChosenPoint();
  void showOutlook();

  const CurrentMoment& moment_;
  const DoubleHourTimes& times_;
  SignsGroups signs_;
  OutlookGroup outlook_;
  QLabel* channelLabel_;
  std::array<QLabel*, kPointRows> roleLabels_{};
  std::array<QRadioButton*, kPointRows> pointButtons_{};
  QButtonGroup* points_;
  PointView point_;
  QPushButton* helpButton_;
  QPushButton* backButton_;
};

}  // namespace korvel
