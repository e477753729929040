#pragma once

#include "calendar/stems_branches.h"
#include "widgets/fixed_dialog.h"

class QPushButton;
class QTextEdit;

namespace korvel {

class CurrentMoment;

/// The table of open points for the next ten days: the template of the first day's stem
/// (gan01.dat … gan10.dat), dated from CurrentMoment, ready to be copied into a word
/// processor.
class ReportWindow : public FixedDialog {
  Q_OBJECT

 public:
  explicit ReportWindow(const CurrentMoment& moment);

  /// Loads the template of the ten days whose first day has this stem, the day stem of
  /// CurrentMoment, replacing the whole report, then dates it; the caller shows the window
  /// first. A template that cannot be read raises a UserError and the report keeps what it
  /// showed. A stem outside 1..10 does nothing.
  void showReportFor(Stem firstDayStem);

 signals:
  void backRequested();

 private:
  void writeDates();
  void copyToClipboard();

  const CurrentMoment& moment_;
  QTextEdit* reportView_;
  QPushButton* backButton_;
  QPushButton* copyButton_;
};

}  // namespace korvel
