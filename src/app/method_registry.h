#pragma once
// The methods of the program, one entry each, and everything the rest of the program
// needs to know of a method: the main window's button, the window and its title, the
// help topic, what the window reads, the section of --json, the planner's look-up, and
// the connections and snapshots of the windows the method has besides its own. The main
// window, the window set, the navigation, --check-data, --json, the snapshot tour, the
// planner and the tests all go through this list, so a new method is its folder, its
// CMake libraries and one entry here.

#include <QJsonObject>
#include <memory>
#include <span>
#include <string_view>

#include "app/method_readings.h"
#include "catalogue/window_reads.h"
#include "planner/planner_methods.h"
#include "reference/help_topics.h"

namespace korvel {

class Camera;
class CurrentMoment;
class DoubleHourTimes;
class MethodWindow;
class Navigation;
struct Moment;
struct WindowSet;

/// What a method's window is made with.
struct MethodWindowContext {
  const CurrentMoment& moment;
  const DoubleHourTimes& times;
  MethodReadings& readings;  ///< the run's, which the window's switches may change
};

struct MethodEntry {
  std::string_view key;     ///< the main window's button is "<key>Button", the tests' window "<key>"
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
};

/// Every method, in the order the planner lists them within a double-hour.
std::span<const MethodEntry> Methods();

/// The methods as the planner asks them, in the same order.
std::span<const PlannerMethodRow> PlannerMethodRows();

/// Every method's planner row, for a query that asks them all.
PlannerMethods AllPlannerMethods();

/// The method of that key ("tortoise"); the program has it.
const MethodEntry& MethodOf(std::string_view key);

}  // namespace korvel
