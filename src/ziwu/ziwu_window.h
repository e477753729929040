#pragma once

#include "calendar/stems_branches.h"
#include "widgets/fixed_dialog.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"

class QLabel;
class QPushButton;

namespace korvel {

class CurrentMoment;
struct ZiwuCell;

/// The Ziwu method by heavenly stems for the double-hour of CurrentMoment: the signs, the
/// channel on duty, the open point with its five shu type, channel, passing points,
/// pictures and description (or the notice that none is open), and the seven following
/// double-hours, red where no point opens.
class ZiwuWindow : public FixedDialog {
  Q_OBJECT

 public:
  explicit ZiwuWindow(const CurrentMoment& moment);

  void refresh() override;

 signals:
  void fiveShuTableRequested();
  void reportRequested();
  void helpRequested();
  void backRequested();

 private:
  QWidget* makeOpenPointGroup();
  void reserveTextWidths();
  void showCell(const ZiwuCell& cell);
  void showOpenPoint(const ZiwuCell& cell);
  void showNoPoint();
  void setOpenPointVisible(bool visible);
  void showOutlook(int cellNumber);

  const CurrentMoment& moment_;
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
  PointView point_;
  QPushButton* backButton_;
  QPushButton* fiveShuButton_;
  QPushButton* reportButton_;
  QPushButton* helpButton_;
};

}  // namespace korvel
