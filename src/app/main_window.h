#pragma once

#include <functional>
#include <vector>

#include "catalogue/window_reads.h"
#include "widgets/fixed_dialog.h"
#include "widgets/signs_groups.h"

class QLabel;
class QPushButton;

namespace korvel {

class CurrentMoment;
class TimeSource;

/// The main window: today's date with the signs of the day and the double-hour, the way
/// into every method of the registry of methods, and into the planner of when a point
/// is open. The only writer
/// of CurrentMoment: every showing takes a new moment from the clock (solar time, when
/// asked for) and checks its year. Closing it ends the program.
class MainWindow : public FixedDialog {
  Q_OBJECT

 public:
  /// Told the guard's message when the year is out of range; it ends the program.
  using DateRefusal = std::function<void(const QString& message)>;

  MainWindow(CurrentMoment& moment, const TimeSource& time, DateRefusal refuse);

  void refresh() override;
  bool dateRefused() const { return dateRefused_; }

 signals:
  /// The method of that place in Methods().
  void methodRequested(int method);
  void plannerRequested();
  void aboutRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  CurrentMoment& moment_;
  const TimeSource& time_;
  DateRefusal refuse_;
  SignsGroups signs_;
  bool dateRefused_ = false;
  QLabel* todayLabel_;
  std::vector<QPushButton*> methodButtons_;  ///< "<key>Button", in the order of Methods()
  QPushButton* plannerButton_;
  QPushButton* aboutButton_;
  QPushButton* exitButton_;
};

/// What the main window reads: the pictures of the signs.
WindowReads MainWindowReads();

}  // namespace korvel
