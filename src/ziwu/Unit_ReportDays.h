#pragma once

#include "calendar/stems_branches.h"
#include "shell/fixed_dialog.h"

class QPushButton;
class QTextEdit;

namespace korvel {

class CurrentMoment;
struct WindowSet;

/// The table of open points for the next ten days: the template of the first day's stem
/// (gan01.dat … gan10.dat), dated from CurrentMoment, ready to be copied into a word
/// processor.
class TReportDays : public FixedDialog {
 public:
  TReportDays(WindowSet& windows, const CurrentMoment& moment);

  /// Builds the report whose first day has this stem, the day stem of CurrentMoment, by
  /// its Day_ operation; the caller shows the window first. A stem outside 1..10 does nothing.
  void ShowReportFor(Stem dayStem);

  // Each loads the template of its stem, replacing the whole report, then dates it. A
  // template that cannot be read raises a UserError; the report keeps what it showed.
  void Day_01();
  void Day_02();
  void Day_03();
  void Day_04();
  void Day_05();
  void Day_06();
  void Day_07();
  void Day_08();
  void Day_09();
  void Day_10();

  /// Writes the ten dates into the loaded template, then leaves it read-only with the caret at the start.
  void CreateReport();

  QTextEdit* RichEdit1;
  QPushButton* Button1;
  QPushButton* Button2;

 private:
  void Day(Stem firstDayStem);
  void Button1Click();
  void Button2Click();

  WindowSet& windows_;
  const CurrentMoment& moment_;
};

}  // namespace korvel
