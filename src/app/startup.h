#pragma once
// The application, on top of every layer: it owns the windows and the one CurrentMoment,
// and is the only place that knows all windows. main.cpp reads the command line
// (command_line.h) and picks the clock; Windows creates the windows in their fixed
// order, the method windows as the registry of methods (method_registry.h) lists them,
// and Navigation (navigation.h) connects what each window asks for to the window that
// hides and the one that shows. Beside the windows: --json (json_report.h),
// --snapshot (snapshot.h), --check-data (check_data.h), and the error handler
// (application.h).

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "app/method_readings.h"
#include "app/navigation.h"
#include "app/window_set.h"
#include "calendar/current_moment.h"
#include "calendar/double_hour_times.h"
#include "calendar/moment_ticker.h"

namespace korvel {

class BoundaryTimer;
class KeptSettings;
class SettingsKeeping;
class TimeSource;

/// Creates the windows once each, in their fixed order, connects them, and owns
/// them for the run. The main window comes first: its refresh stores the moment the
/// method windows read for their own first refresh. When its date guard refuses the
/// year, nothing else is created.
class Windows {
 public:
  /// All at once for the snapshot tour and the tests; a run shows the main window at
  /// once and creates the rest just after it is first painted, so that the program is
  /// on the screen sooner. A failure of a window's first refresh is told either way.
  enum class Creation { AllAtOnce, MainWindowFirst };

  /// The readings of the methods last for the run; the windows' switches change them,
  /// and the report and the planner follow them. «OK» in «Настройки» sets the time's
  /// longitude and the readings anew, and keeps them in `settings`.
  Windows(TimeSource& time, MainWindow::DateRefusal refuse, KeptSettings& settings, MethodReadings readings = {},
          Creation creation = Creation::AllAtOnce);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  /// The windows follow the clock from now, or from when they all exist, woken by
  /// `timer` at each boundary (the event loop's, or a test's); it must not fire once the
  /// windows are gone.
  void followClock(BoundaryTimer& timer);

  bool dateRefused() const { return set_.main->dateRefused(); }
  WindowSet& set() { return set_; }
  const CurrentMoment& moment() const { return moment_; }
  const MethodReadings& readings() const { return readings_; }

 private:
  /// Every window after the main window, and the navigation between them.
  void createTheRest();
  void startTicker();
  template <class Window>
  Window* own(std::unique_ptr<Window> window);
  template <class Window, class... Args>
  Window* create(Args&&... args);

  TimeSource& time_;
  KeptSettings& settings_;
  CurrentMoment moment_;
  MomentTicker ticker_;
  BoundaryTimer* timer_ = nullptr;
  MethodReadings readings_;
  DoubleHourTimes times_;
  WindowSet set_;
  std::vector<std::unique_ptr<QWidget>> owned_;
  std::optional<Navigation> navigation_;
  std::unique_ptr<SettingsKeeping> keeping_;
};

}  // namespace korvel
