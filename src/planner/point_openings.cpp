#include "planner/point_openings.h"

#include <algorithm>
#include <cstdint>

#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_clock.h"
#include "calendar/moment.h"
#include "feiteng/feiteng_method.h"
#include "nazi/nazi_method.h"
#include "reference/eight_vessels_table.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Each method's own forward function, asked about one point (opening.key) in one
// double-hour; `opening` carries the listing, and gets the method and role of what is found.
using MethodLookup = void (*)(const PlannerQuery&, const DoubleHourSigns&, PointOpening, std::vector<PointOpening>&);

void AddZiwu(const PlannerQuery& query, const DoubleHourSigns& signs, PointOpening opening,
             std::vector<PointOpening>& found) {
  const ZiwuCell& cell = ZiwuCellAt(ZiwuCellNumber(signs.dayStem, signs.hourBranch), query.ziwuFill);
  if (!cell.hasPoint()) return;
  if (cell.point == opening.key) {
    opening.kind = OpeningKind::Open;
    opening.filledBy = cell.filledBy;
    found.push_back(opening);
    return;
  }
  if (std::find(cell.passingKeys.begin(), cell.passingKeys.end(), opening.key) == cell.passingKeys.end()) return;
  opening.kind = OpeningKind::Passing;
  opening.with = cell.point;
  found.push_back(opening);
}

// The open point, or the other point of its pair, which is used with it.
void AddConfluent(std::string_view open, std::string_view partner, PointOpening opening,
                  std::vector<PointOpening>& found) {
  const std::string_view key = opening.key;
  if (key != open && key != partner) return;
  opening.kind = key == open ? OpeningKind::Open : OpeningKind::Pair;
  opening.with = key == open ? partner : open;
  found.push_back(opening);
}

void AddTortoise(const PlannerQuery& query, const DoubleHourSigns& signs, PointOpening opening,
                 std::vector<PointOpening>& found) {
  const ConfluentPoint& open = OpenConfluentPoint(TortoiseRemainder(signs), signs.dayBranch, query.tortoiseFive);
  AddConfluent(open.key, PairedConfluentPoint(open.key), opening, found);
}

void AddNazi(const PlannerQuery&, const DoubleHourSigns& signs, PointOpening opening,
             std::vector<PointOpening>& found) {
  const NaziOpening hour = NaziOpeningAt(signs.hourBranch);
  for (int i = 0; i < hour.pointCount; ++i) {
    const NaziPoint& point = hour.points[static_cast<std::size_t>(i)];
    if (point.key != opening.key) continue;
    opening.kind = OpeningKind::Nazi;
    opening.naziRoles = point.roles;
    found.push_back(opening);
    return;
  }
}

void AddFeiteng(const PlannerQuery&, const DoubleHourSigns& signs, PointOpening opening,
                std::vector<PointOpening>& found) {
  const FeitengOpening open = FeitengOpeningAt(signs.hourStem);
  AddConfluent(open.key, open.partnerKey, opening, found);
}

// In the order of kPlannerMethods.
constexpr std::array<MethodLookup, kPlannerMethods.size()> kLookups{AddZiwu, AddTortoise, AddNazi, AddFeiteng};

}  // namespace

std::string_view PairedConfluentPoint(std::string_view key) {
  const auto row = std::find(kVesselRowKeys.begin(), kVesselRowKeys.end(), key);
  if (row == kVesselRowKeys.end()) return {};
  // Rows 1 and 2, 3 and 4, … are the pairs.
  return kVesselRowKeys[static_cast<std::size_t>(row - kVesselRowKeys.begin()) ^ 1u];
}

PlannerPeriod PeriodOf(const PlannerQuery& query) {
  if (query.year < kFirstYear || query.year > kLastYear ||
      !IsValidMoment({query.year, query.month, query.day, 0, 0, 0}))
    return {};
  const std::int64_t first = DayNumber(query.year, query.month, query.day);
  return {first, std::min(first + std::clamp(query.days, 1, kMaxPlannerDays) - 1, DayNumber(kLastYear, 12, 31))};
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
      for (const PlannerMethodRow& method : kPlannerMethods) {
        if ((query.methods & MethodBit(method.method)) == 0) continue;
        listing.method = method.method;
        for (const std::string_view key : query.keys) {
          listing.key = key;
          kLookups[static_cast<std::size_t>(method.method)](query, signs, listing, found);
        }
      }
    }
  }
  return found;
}

}  // namespace korvel
