#pragma once

#include <QString>

#include "planner/planner_methods.h"
#include "planner/point_openings.h"

namespace korvel {

/// What the user last asked the planner for, which the next run offers again.
struct PlannerFields {
  QString point;  ///< as typed: a name, a code, characters or pinyin
  PlannerMethods methods = kAllPlannerMethods;
  int days = kDefaultPlannerDays;
  bool operator==(const PlannerFields&) const = default;
};

}  // namespace korvel
