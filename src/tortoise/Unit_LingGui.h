#pragma once

#include "shell/fixed_dialog.h"
#include "shell/outlook_group.h"
#include "shell/signs_groups.h"

class QPlainTextEdit;
class QPushButton;

namespace korvel {

class CurrentMoment;
struct WindowSet;

/// The eight methods of the sacred tortoise for the double-hour of CurrentMoment: the
/// signs, the open confluent point with its trigram, vessel, pictures and description,
/// and the points of the seven following double-hours.
class TLingGui : public FixedDialog {
 public:
  TLingGui(WindowSet& windows, const CurrentMoment& moment);

  void FormCreate() override;

  QLabel* Label_Point;
  QLabel* Image_T;
  QLabel* Image_Wen;
  QLabel* Label_Mai;
  QLabel* Image_Bmp;
  QPlainTextEdit* Memo2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

 private:
  void Next_Point();
  void Next2_Point();
  void Next3_Point();
  void Next4_Point();
  void Next5_Point();
  void Next6_Point();
  void Next7_Point();
  void FillRow(int k);
  void Button1Click();
  void Button2Click();
  void Button3Click();

  WindowSet& windows_;
  const CurrentMoment& moment_;
  SignsGroups signs_;
  OutlookGroup outlook_;
};

}  // namespace korvel
