#include "planner/point_openings.h"

#include <algorithm>
#include <cstdint>

#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_clock.h"
#include "calendar/moment.h"

namespace korvel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void AddConfluentOpening(std::string_view open, std::string_view partner, PointOpening opening,
                         std::vector<PointOpening>& found) {
  if (opening.key != open && opening.key != partner) return;
  opening.kind = opening.key == open ? OpeningKind::Open : OpeningKind::Pair;
  opening.with = opening.key == open ? partner : open;
  found.push_back(opening);
}

PlannerPeriod PeriodOf(const PlannerQuery& query) {
  if (query.year < kFirstYear || query.year > kLastYear ||
      !IsValidMoment({query.year, query.month, query.day, 0, 0, 0}))
    return {};
  const std::int64_t first = DayNumber(query.year, query.month, query.day);
  const std::int64_t asked = first + std::clamp(query.days, 1, kMaxPlannerDays) - 1;
  const std::int64_t lastOfYears = DayNumber(kLastYear, 12, 31);
  return {first, std::min(asked, lastOfYears), asked > lastOfYears};
}

std::vector<PointOpening> OpeningsOf(const PlannerQuery& query) {
  std::vector<PointOpening> found;
  const PlannerPeriod period = PeriodOf(query);
  for (std::int64_t day = period.first; day <= period.last; ++day) {
    const Moment date = FromWallSeconds(day * kSecondsPerDay);
    // In the order of the clock: 1:00—3:00 first, 23:00—1:00 last.
    for (int k = 0; k < kBranchCount; ++k) {
      PointOpening listing;
      listing.year = date.year;
      listing.month = date.month;
      listing.day = date.day;
      listing.branch = BranchAfter(2, k);
      const DoubleHourSigns signs = SignsOf(DoubleHourStart(date.year, date.month, date.day, listing.branch));
      for (const PlannerMethodRow* method : query.methods) {
        listing.method = method;
        for (const std::string_view key : query.keys) {
          listing.key = key;
          method->lookup(query, signs, listing, found);
        }
      }
    }
  }
  return found;
}

}  // namespace korvel
