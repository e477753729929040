#pragma once

#include <span>

#include "catalogue/method_reading.h"
#include "planner/planner_methods.h"

namespace korvel {

/// What the settings know of the program's methods, which the registry of methods above
/// them gives: the methods, whose names a message about the planner's lists, and the
/// readings each kept under its key.
struct SettingsMethods {
  std::span<const PlannerMethodRow> methods;
  MethodReadingList readings;
};

}  // namespace korvel
