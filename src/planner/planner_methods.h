#pragma once
// The planner: for the points of a prescription and a run of days, every double-hour in
// which some method opens one, and in what role. point_search.h finds a point from what a
// person types;
// point_openings.h walks the double-hours of the period and asks each method's own look-up
// (its forward function: the cell of its table, the remainder, the branch's channel,
// the hour stem's trigram) whether it opens each point; opening_rows.h writes each opening
// as the table shows it, and the exports (icalendar.h, csv_table.h, and the documents of
// the window's library) are written from those rows. The planner knows no method by
// name: the methods come with the query, as the program's registry of methods lists
// them. Plain C++, no widgets.

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct DoubleHourSigns;
struct PlannerQuery;
struct PointOpening;

/// A reading a method is asked by, as the planner's documents name it beside its choice.
struct PlannerReading {
  /// Marked for translation in the context "korvel::PlannerReading".
  const char* name = "";       ///< as it opens the line: «Закрытые часы Цзы-У»
  const char* nameAfter = "";  ///< as it follows a semicolon: «закрытые часы Цзы-У»
  /// The query's choice, as the method window's switch writes it in the run's edition; none
  /// for a method without a reading.
  std::string (*choice)(const PlannerQuery& query) = nullptr;
};

/// One method as the planner asks it.
struct PlannerMethodRow {
  std::string_view name;  ///< on the command line, in --json and iCalendar, as --json names the methods
  /// In the table, the check box and the calendar: «Цзы-У», marked for translation in the
  /// context "korvel::PlannerMethod" and shown through MethodTitle (opening_rows.h).
  std::string_view title;
  /// Adds to `found` how the method opens the point of `opening` in the double-hour of
  /// `signs`, if it does: `opening` carries the point, the listing and the method, and
  /// gets the kind of opening and the point it goes with.
  void (*lookup)(const PlannerQuery& query, const DoubleHourSigns& signs, PointOpening opening,
                 std::vector<PointOpening>& found);
  /// The roles an opening of the kind OpeningKind::Roles names, as the table writes them,
  /// for the point of `key`.
  std::string (*rolesText)(unsigned roles, std::string_view key) = nullptr;
  PlannerReading reading = {};
};

/// The methods a query asks, in the order their openings are listed within a double-hour.
using PlannerMethods = std::vector<const PlannerMethodRow*>;

}  // namespace korvel
