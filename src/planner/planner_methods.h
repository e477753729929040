#pragma once
// The planner: for one point and a run of days, every double-hour in which some method
// opens it, and in what role. point_search.h finds the point from what a person types;
// point_openings.h walks the double-hours of the period and asks each method's own
// forward function (the Ziwu cell, the tortoise's remainder, the branch's channel, the
// hour stem's trigram) whether it opens the point; opening_rows.h writes each opening
// as the table shows it, and the exports (icalendar.h, csv_table.h, and the documents
// of the window's library) are written from those rows. Plain C++, no widgets.

#include <array>
#include <optional>
#include <string_view>

namespace korvel {

enum class PlannerMethod { Ziwu, Tortoise, Nazi, Feiteng };

struct PlannerMethodRow {
  PlannerMethod method;
  std::string_view name;   ///< on the command line and in --json, as --json names the methods: "linggui"
  std::string_view title;  ///< in the table, the check box and the calendar: «Цзы-у»
};

inline constexpr std::array<PlannerMethodRow, 4> kPlannerMethods{{
    {PlannerMethod::Ziwu, "ziwu", "Цзы-у"},
    {PlannerMethod::Tortoise, "linggui", "Священная черепаха"},
    {PlannerMethod::Nazi, "nazi", "Цзы-у по ветвям"},
    {PlannerMethod::Feiteng, "feiteng", "Фэй-тэн"},
}};

static_assert([] {
  for (std::size_t i = 0; i < kPlannerMethods.size(); ++i)
    if (static_cast<std::size_t>(kPlannerMethods[i].method) != i) return false;
  return true;
}());

constexpr const PlannerMethodRow& PlannerMethodOf(PlannerMethod method) {
  return kPlannerMethods[static_cast<std::size_t>(method)];
}

/// A set of methods, one bit for each.
using PlannerMethods = unsigned;
constexpr PlannerMethods kAllPlannerMethods = (1u << kPlannerMethods.size()) - 1;
constexpr PlannerMethods MethodBit(PlannerMethod method) { return 1u << static_cast<unsigned>(method); }

/// The method of a name, "nazi"; nothing for any other text.
constexpr std::optional<PlannerMethod> PlannerMethodNamed(std::string_view name) {
  for (const PlannerMethodRow& row : kPlannerMethods)
    if (row.name == name) return row.method;
  return std::nullopt;
}

}  // namespace korvel
