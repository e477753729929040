#pragma once

#include <QObject>

#include "app/method_readings.h"
#include "calendar/double_hour_times.h"
#include "calendar/moment_ticker.h"

namespace korvel {

class KeptSettings;
class Navigation;
class TimeSource;
struct WindowSet;

/// What the user chooses, kept: «Настройки…» of the main window opens the settings with
/// the kept ones, whose «OK» makes the run follow them at once and keeps them; a method
/// window's switch keeps its new default, and the planner keeps its query when it closes
/// and when the program ends. Every connection is guarded: a store that cannot be
/// written is told about, and the run goes on with what was chosen.
class SettingsKeeping {
 public:
  SettingsKeeping(WindowSet& windows, KeptSettings& kept, TimeSource& time, MethodReadings& readings,
                  DoubleHourTimes& times, Navigation& navigation, MomentTicker& ticker);

 private:
  void open();
  void accept();
  void keepReadings();
  void keepPlannerFields();

  WindowSet& windows_;
  KeptSettings& kept_;
  TimeSource& time_;
  MethodReadings& readings_;
  DoubleHourTimes& times_;
  Navigation& navigation_;
  MomentTicker& ticker_;
  QObject lifetime_;
};

}  // namespace korvel
