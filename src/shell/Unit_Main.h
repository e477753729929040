#pragma once

#include <functional>

#include "shell/fixed_dialog.h"
#include "shell/signs_groups.h"

class QPushButton;

namespace korvel {

class Clock;
class CurrentMoment;
struct WindowSet;

/// The main window: today's date with the signs of the day and the double-hour, and the
/// way into both methods. The only writer of CurrentMoment: every showing takes a new
/// moment from the clock and checks its year.
class TMainForm : public FixedDialog {
 public:
  /// Told the guard's message when the year is out of range; it ends the program.
  using DateRefusal = std::function<void(const QString& message)>;

  TMainForm(WindowSet& windows, CurrentMoment& moment, const Clock& clock, DateRefusal refuse);

  void FormCreate() override;
  void PrintZhiGan();
  bool dateRefused() const { return dateRefused_; }

  QLabel* Label_Today;
  QPushButton* Button3;
  QPushButton* Button5;
  QPushButton* AboutButton;
  QPushButton* Button1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Button3Click();
  void Button5Click();
  void AboutButtonClick();
  void Button1Click();
  void FormClose();
  void OpenInstead(QWidget* window);

  WindowSet& windows_;
  CurrentMoment& moment_;
  const Clock& clock_;
  DateRefusal refuse_;
  SignsGroups signs_;
  bool dateRefused_ = false;
};

}  // namespace korvel
