#pragma once

#include "calendar/stems_branches.h"
#include "widgets/fixed_dialog.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"
#include "ziwu/ziwu_fill.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace korvel {

class CurrentMoment;
class DoubleHourTimes;
struct ZiwuCell;

/// The Ziwu method by heavenly stems for the double-hour of CurrentMoment: the signs, the
/// channel on duty, the open point with its five shu type, channel, passing points,
/// pictures and description (or the notice that none is open), and the seven following
/// double-hours, red where no point opens. A switch fills the closed hours for the run
/// (ZiwuFill), which the report follows too.
class ZiwuWindow : public FixedDialog {
  Q_OBJECT

 public:
  /// `fill` lasts for the run: the window's switch sets it, the report reads it.
  ZiwuWindow(const CurrentMoment& moment, const DoubleHourTimes& times, ZiwuFill& fill);

  void refresh() override;

 signals:
  void fiveShuTableRequested();
  void reportRequested();
  void helpRequested();
  void backRequested();
  /// The switch filled the closed hours another way.
  void fillChanged();

 private:
  QWidget* makeOpenPointGroup();
  QLayout* makeFillSwitch();
  void chooseFill(int index);
  void reserveTextWidths();
  void showCell(const ZiwuCell& cell);
  void showOpenPoint(const ZiwuCell& cell);
  void showNoPoint();
  void setOpenPointVisible(bool visible);
  void showOutlook(int cellNumber);

  const CurrentMoment& moment_;
  const DoubleHourTimes& times_;
  ZiwuFill& fill_;
  SignsGroups signs_;
  OutlookGroup outlook_;
  QLabel* dutyLabel_;
  QLabel* pointLabel_;
  QLabel* noPointLabel_;
  QLabel* fiveShuTypeLabel_;
  QLabel* channelLabel_;
  QLabel* passingCaption_;
  QLabel* firstPassingLabel_;
  QLabel* secondPassingLabel_;
  QLabel* filledByLabel_;
  PointView point_;
  QComboBox* fillBox_;
  QPushButton* backButton_;
  QPushButton* fiveShuButton_;
  QPushButton* reportButton_;
  QPushButton* helpButton_;
};

}  // namespace korvel
