#pragma once

#include <functional>
#include <vector>

#include "calendar/moment_ticker.h"
#include "catalogue/window_reads.h"
#include "widgets/fixed_dialog.h"
#include "widgets/signs_groups.h"

class QLabel;
class QPushButton;

namespace korvel {

/// The main window: today's date with the signs of the day and the double-hour, the way
/// into every method of the registry of methods, and into the planner of when a point
/// is open. Every showing takes a new moment from the clock (solar time, when asked for)
/// and checks its year; while the program runs, the date line follows the clock to the
/// minute and the signs follow each new double-hour. Closing it ends the program.
class MainWindow : public FixedDialog {
  Q_OBJECT

 public:
  /// Told the guard's message when the year is out of range; it ends the program.
  using DateRefusal = std::function<void(const QString& message)>;

  MainWindow(MomentTicker& ticker, DateRefusal refuse);

  void refresh() override;
  bool isProgramWindow() const override { return true; }
  /// Shows a tick of the clock: the minute in the date line, or with a new double-hour
  /// the whole present.
  void followClock(const MomentTicker::Tick& tick);
  bool dateRefused() const { return dateRefused_; }

 signals:
  /// The method of that place in Methods().
  void methodRequested(int method);
  void plannerRequested();
  void settingsRequested();
  void aboutRequested();
  /// The window has been painted for the first time: the program is on the screen.
  void firstFramePainted();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The date line and the signs of a reading; false when its year is refused.
  void showPresent(const TimeSource::Reading& reading);
  bool acceptYear(const TimeSource::Reading& reading);
  void showDateLine(const TimeSource::Reading& reading);

  MomentTicker& ticker_;
  DateRefusal refuse_;
  SignsGroups signs_;
  bool dateRefused_ = false;
  bool painted_ = false;
  QLabel* todayLabel_;
  std::vector<QPushButton*> methodButtons_;  ///< "<key>Button", in the order of Methods()
  QPushButton* plannerButton_;
  QPushButton* settingsButton_;
  QPushButton* aboutButton_;
  QPushButton* exitButton_;
};

/// What the main window reads: the pictures of the signs.
WindowReads MainWindowReads();

}  // namespace korvel
