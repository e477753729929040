#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "planner/point_openings.h"

namespace korvel {

/// What the user last asked the planner for, which the next run offers again.
struct PlannerFields {
  QString point;  ///< as typed: a name, a code, characters or pinyin
  /// The names of the methods checked, as --json names them; nothing: every
  /// method. The planner knows its methods from the query, so a name it does not know
  /// checks nothing.
  std::optional<QStringList> methods;
  int days = kDefaultPlannerDays;
  bool operator==(const PlannerFields&) const = default;
};

}  // namespace korvel
