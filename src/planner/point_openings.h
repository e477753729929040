#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "calendar/stems_branches.h"
#include "catalogue/method_reading.h"
#include "planner/planner_methods.h"

namespace korvel {

/// The longest period the planner lists, and the one it lists unless told otherwise.
constexpr int kMaxPlannerDays = 60;
constexpr int kDefaultPlannerDays = 10;

/// The most points a prescription holds.
constexpr std::size_t kMaxPrescriptionPoints = 20;

/// What the planner is asked: the points of a prescription over a run of calendar days,
/// under some methods read as the run chose. The days are those of the time the signs
/// follow (the clock, or the sundial with a longitude).
struct PlannerQuery {
  std::vector<std::string_view> keys;  ///< the points in the catalogue, at most kMaxPrescriptionPoints
  int year = 2000;
  int month = 1;
  int day = 1;
  int days = kDefaultPlannerDays;  ///< 1..kMaxPlannerDays; the period never runs past the last year
  PlannerMethods methods;          ///< the methods to ask, in order; with none, nothing opens
  ReadingChoices readings{};       ///< the methods' readings, which their look-ups read
};

/// The days of a query as day numbers (DayNumber), first and last: at most
/// kMaxPlannerDays, and never past the last day of the program's years.
struct PlannerPeriod {
  std::int64_t first = 0;
  std::int64_t last = -1;      ///< before first when the start date is out of the years or no date
  bool cutAtLastYear = false;  ///< the days asked run past the last day of the years
};
PlannerPeriod PeriodOf(const PlannerQuery& query);

/// How the point takes part in the double-hour.
enum class OpeningKind {
  Open,     ///< the method opens it
  Passing,  ///< it passes with the method's open point
  Pair,     ///< it is the partner of the open confluent point
  Roles,    ///< it serves in the roles of `roles`, which its method names
};

/// One double-hour in which one method opens the point. It is listed under the calendar
/// date it begins on; the double-hour from 23:00 (branch 1) has the next day's signs.
struct PointOpening {
  std::string_view key;  ///< the point that opens, in the catalogue
  int year = 0;
  int month = 0;
  int day = 0;
  Branch branch = 1;
  const PlannerMethodRow* method = nullptr;
  OpeningKind kind = OpeningKind::Open;
  /// The point it goes with, by key: the open point it passes with or is the partner
  /// of, or the partner of an open confluent point; empty when none.
  std::string_view with;
  unsigned roles = 0;  ///< the method's own bits, one for each role
  /// How the method filled the closed hour that opened it («по соединению дней»), as its
  /// look-up names it; empty in an hour its table holds.
  std::string filledBy;

  friend bool operator==(const PointOpening&, const PointOpening&) = default;
};

/// Every opening of the period's points in time order; within a double-hour in the order
/// of the query's methods, and for each method in the prescription's order. A start date
/// outside the program's years gives none.
std::vector<PointOpening> OpeningsOf(const PlannerQuery& query);

/// The open confluent point `open`, or `partner`, the other point of its pair, which is
/// used with it: how a method that opens a pair opens the opening's point, if it does.
void AddConfluentOpening(std::string_view open, std::string_view partner, PointOpening opening,
                         std::vector<PointOpening>& found);

}  // namespace korvel
