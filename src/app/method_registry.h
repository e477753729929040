#pragma once
// The methods of the program, one entry each, and everything the rest of the program
// needs to know of a method: the main window's button, the window and its title, the
// help topic, what the window reads, the section of --json, the planner's look-up, and
// the connections and snapshots of the windows the method has besides its own. The main
// window, the window set, the navigation, --check-data, --json, the snapshot tour, the
// planner and the tests all go through this list, so a new method is its folder, its
// CMake libraries and one entry here.

#include <QJsonObject>
#include <QStringList>
#include <memory>
#include <span>
#include <string_view>

#include "app/method_readings.h"
#include "catalogue/window_reads.h"
#include "output/saved_document.h"
#include "planner/planner_methods.h"
#include "reference/help_topics.h"
#include "settings/settings_methods.h"

namespace korvel {

class Camera;
class Clock;
class CurrentMoment;
class DoubleHourTimes;
class FixedDialog;
class MethodWindow;
class Navigation;
struct Moment;
struct PlannerQuery;
struct PlannerSettings;
struct WindowSet;

/// What a method's window is made with.
struct MethodWindowContext {
  const CurrentMoment& moment;
  const DoubleHourTimes& times;
  MethodReadings& readings;  ///< the run's, which the window's switches may change
};

/// A document a method writes of the days ahead, with a window of its own (the ten-day
/// report): the window, the same document for --report, what the window reads, and the
/// check of the templates it is filled from.
struct MethodReport {
  /// Its window, on the clock the signs are computed from; it follows the run's readings.
  std::unique_ptr<FixedDialog> (*makeWindow)(const Clock& clock, const DoubleHourTimes& times,
                                             const MethodReadings& readings);
  /// Shows it anew, for a window `makeWindow` made.
  void (*showAnew)(FixedDialog* window);
  /// Writes the document from `now` into the file, in the format its name asks for.
  void (*save)(const Moment& now, const MethodReadings& readings, const DoubleHourTimes& times, SavedFormat format,
               const QString& file);
  WindowReads (*reads)();
  /// What is wrong with a data file's text if it is one of the templates; nothing otherwise.
  QStringList (*templateProblems)(const QString& fileName, const QString& text);
};

struct MethodEntry {
  std::string_view key;  ///< the main window's button is "<key>Button", the tests' window "<key>"
  // The texts are the Russian sources of the translations; MethodButtonText and
  // MethodWindowTitle give them in the run's language.
  std::string_view button;  ///< the main window's button
  int buttonRow;            ///< its place among the main window's method buttons, from the top
  std::string_view title;   ///< its window's
  HelpTopic help;
  WindowReads (*reads)();
  /// Its section of --json, named as its planner row is ("linggui").
  QJsonObject (*json)(const Moment& moment, const MethodReadings& readings);
  PlannerMethodRow planner;
  std::unique_ptr<MethodWindow> (*makeWindow)(const MethodEntry& entry, const MethodWindowContext& context);
  /// Connects the windows the method opens besides its own, which `window` is; may be empty.
  void (*connectOwnWindows)(Navigation& navigation, MethodWindow* window) = nullptr;
  /// Photographs those windows, opening them from `window`, and comes back to it.
  void (*photographOwnWindows)(Camera& camera, WindowSet& windows, MethodWindow* window) = nullptr;
  /// Its document of the days ahead; most methods have none.
  const MethodReport* report = nullptr;
  /// The reading it may be counted by, which the settings, the command line, «Настройки»
  /// and the planner offer; most methods have none.
  const MethodReading* reading = nullptr;
};

/// Every method, in the order the planner lists them within a double-hour.
std::span<const MethodEntry> Methods();

/// The readings of the methods that have one, in the same order.
MethodReadingList Readings();

/// The methods and their readings as the settings keep them.
SettingsMethods MethodsForSettings();

/// The methods as the planner asks them, in the same order.
std::span<const PlannerMethodRow> PlannerMethodRows();

/// Every method's planner row, for a query that asks them all.
PlannerMethods AllPlannerMethods();

/// The query asks the methods by the run's readings.
void ReadAsTheRun(const MethodReadings& readings, PlannerQuery& query);

/// The planner window's methods and readings: the run's, which its switches change.
PlannerSettings PlannerSettingsOf(MethodReadings& readings, const DoubleHourTimes& times);

/// The report of the days ahead, which one method gives.
const MethodReport& DaysReport();

/// The main window's button of the method and its window's title, in the run's language.
QString MethodButtonText(const MethodEntry& method);
QString MethodWindowTitle(const MethodEntry& method);

/// The method of that key ("tortoise"); the program has it.
const MethodEntry& MethodOf(std::string_view key);

}  // namespace korvel
