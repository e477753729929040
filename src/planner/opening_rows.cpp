#include "planner/opening_rows.h"

#include <algorithm>
#include <array>

#include "calendar/day_hour_signs.h"
#include "calendar/moment.h"
#include "catalogue/point_catalogue.h"
#include "text/zero_padded.h"

namespace korvel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// 1970-01-01 was a Thursday.
constexpr std::array<std::string_view, 7> kWeekdays{"чт", "пт", "сб", "вс", "пн", "вт", "ср"};

std::string DisplayName(std::string_view key) {
  const CataloguePoint* point = FindPoint(key);
  return point ? std::string(point->displayName) : std::string(key);
}

std::string OpenText(const PointOpening& opening) {
  std::string text = "открыта";
  if (!opening.with.empty()) text += ", в паре с " + DisplayName(opening.with);
  if (opening.filledBy != ZiwuFill::None) text += " (" + std::string(ZiwuFillOf(opening.filledBy).note) + ")";
  return text;
}

}  // namespace

std::string RoleText(const PointOpening& opening) {
  switch (opening.kind) {
    case OpeningKind::Open:
      return OpenText(opening);
    case OpeningKind::Passing:
      return "проходит с " + DisplayName(opening.with);
    case OpeningKind::Pair:
      return "в паре с открытой " + DisplayName(opening.with);
    case OpeningKind::Roles:
      return opening.method->rolesText(opening.roles);
  }
  return {};
}

std::string DateText(int year, int month, int day) {
  const std::int64_t days = DayNumber(year, month, day);
  const auto weekday = static_cast<std::size_t>(((days % 7) + 7) % 7);
  return ZeroPadded(day, 2) + '.' + ZeroPadded(month, 2) + '.' + std::to_string(year) + ", " +
         std::string(kWeekdays[weekday]);
}

std::vector<OpeningRow> OpeningRows(const std::vector<PointOpening>& openings, const DoubleHourTimes& times) {
  std::vector<OpeningRow> rows;
  rows.reserve(openings.size());
  for (const PointOpening& opening : openings) {
    OpeningRow row;
    row.opening = opening;
    row.date = DateText(opening.year, opening.month, opening.day);
    row.label = DoubleHourLabel(opening.branch);
    row.interval = times.onClock(opening.year, opening.month, opening.day, opening.branch);
    if (times.byClock()) row.clock = ClockIntervalLabel(row.interval);
    row.method = opening.method->title;
    row.role = RoleText(opening);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string PeriodText(const PlannerQuery& query) {
  const PlannerPeriod period = PeriodOf(query);
  if (period.last < period.first) return {};
  const auto date = [](std::int64_t day) {
    const Moment m = FromWallSeconds(day * kSecondsPerDay);
    return ZeroPadded(m.day, 2) + '.' + ZeroPadded(m.month, 2) + '.' + std::to_string(m.year);
  };
  return date(period.first) + " \u2014 " + date(period.last);
}

}  // namespace korvel

namespace korvel {

PlannerResult Plan(const PlannerQuery& query, const DoubleHourTimes& times) {
  return {query, times, OpeningRows(OpeningsOf(query), times)};
}

}  // namespace korvel
