#pragma once

#include "calendar/stems_branches.h"
#include "shell/fixed_dialog.h"
#include "shell/outlook_group.h"
#include "shell/signs_groups.h"

class QPushButton;

namespace korvel {

class CurrentMoment;
struct WindowSet;
struct ZiWuCell;

/// The Ziwu method by heavenly stems for the double-hour of CurrentMoment: the signs, the
/// channel on duty, the open point with its five shu type, channel, passing points,
/// pictures and description (or the notice that none is open), and the seven following
/// double-hours, red where no point opens.
class TZiWu : public FixedDialog {
 public:
  TZiWu(WindowSet& windows, const CurrentMoment& moment);

  void FormCreate() override;

  QLabel* Label_Duty;
  QLabel* Label_Point;
  QLabel* Label_NoPoint;
  QLabel* Label_Wushu;
  QLabel* Label_Channel;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Image_Wen;
  QLabel* Image_Bmp;
  QPlainTextEdit* Memo2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;

 private:
  // Zw_001 … Zw_120 as one operation over the table: the filling of cell n.
  void Zw(int number);
  void ShowOpenPoint(const ZiWuCell& cell);
  void NoPoint();
  void ClearRed();
  // Hour_01 … Hour_12: the time labels of the seven double-hours after branch b.
  void Hour(Branch branch);
  // NextHour1_No … NextHour7_No: the notice of one row.
  void NextHourNo(int row);
  void SetOpenPointVisible(bool visible);
  QWidget* OpenPointGroup();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  WindowSet& windows_;
  const CurrentMoment& moment_;
  SignsGroups signs_;
  OutlookGroup outlook_;
};

}  // namespace korvel
