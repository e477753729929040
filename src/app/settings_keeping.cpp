#include "app/settings_keeping.h"

#include <QCoreApplication>

#include "app/main_window.h"
#include "app/navigation.h"
#include "app/settings_window.h"
#include "app/window_set.h"
#include "calendar/time_source.h"
#include "files/error_report.h"
#include "planner/planner_window.h"
#include "settings/kept_settings.h"
#include "widgets/method_window.h"

namespace korvel {
namespace {

template <class Sender, class Signal, class Slot>
void On(Sender* sender, Signal signal, Slot slot) {
  QObject::connect(sender, signal, sender, Guarded(std::move(slot)));
}

}  // namespace

SettingsKeeping::SettingsKeeping(WindowSet& windows, KeptSettings& kept, TimeSource& time, MethodReadings& readings,
                                 DoubleHourTimes& times, Navigation& navigation, MomentTicker& ticker)
    : windows_(windows),
      kept_(kept),
      time_(time),
      readings_(readings),
      times_(times),
      navigation_(navigation),
      ticker_(ticker) {
  windows_.planner->showFields(kept_.settings().planner);
  On(windows_.main, &MainWindow::settingsRequested, [this] { open(); });
  On(windows_.settings, &SettingsWindow::accepted, [this] { accept(); });
  On(windows_.settings, &SettingsWindow::cancelled, [this] { windows_.settings->hide(); });
  for (MethodWindow* method : windows_.methods) On(method, &MethodWindow::readingChanged, [this] { keepReadings(); });
  On(windows_.planner, &PlannerWindow::readingsChanged, [this] { keepReadings(); });
  On(windows_.planner, &PlannerWindow::backRequested, [this] { keepPlannerFields(); });
  // The application outlives the windows; the connection ends with this object.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &lifetime_,
                   Guarded([this] { keepPlannerFields(); }));
}

// The window opens beside the main window with what is kept, not with what an option
// chose for this run.
void SettingsKeeping::open() {
  if (!windows_.settings->isVisible()) windows_.settings->showSettings(kept_.settings());
  ShowBeside(windows_.settings, windows_.main);
}

// The run follows the settings at once: the moment is taken anew, the main window and
// every open window of the present show it as at a new double-hour; only then are they
// written, so that a store that cannot be written loses nothing else.
void SettingsKeeping::accept() {
  UserSettings chosen = windows_.settings->chosenSettings();
  chosen.planner = kept_.settings().planner;
  windows_.settings->hide();
  time_.setLongitude(chosen.longitude);
  times_ = time_.times();
  readings_ = chosen.readings;
  navigation_.followClock({ticker_.take(), true});
  kept_.confirm(chosen);
}

void SettingsKeeping::keepReadings() {
  UserSettings settings = kept_.settings();
  settings.readings = readings_;
  kept_.change(settings);
}

void SettingsKeeping::keepPlannerFields() {
  UserSettings settings = kept_.settings();
  settings.planner = windows_.planner->fields();
  kept_.change(settings);
}

}  // namespace korvel
