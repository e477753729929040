#include "calendar/double_hour_times.h"

#include "calendar/day_hour_signs.h"

namespace korvel {
namespace {

constexpr std::int64_t kDoubleHourSeconds = 2 * 60 * 60;

// Where the double-hour of a moment begins: 23:00 of the day before for one past midnight.
Moment StartOfDoubleHour(const Moment& moment) {
  const Branch branch = HourBranch(moment);
  Moment start = DoubleHourStart(moment.year, moment.month, moment.day, branch);
  if (branch == 1 && moment.hour == 0) start = FromWallSeconds(ToWallSeconds(start) - 24 * 60 * 60);
  return start;
}

}  // namespace

std::string DoubleHourTimes::of(int year, int month, int day, Branch branch) const {
  if (!longitudeEast_) return std::string(DoubleHourLabel(branch));
  return ClockIntervalLabel(onClock(year, month, day, branch));
}

ClockInterval DoubleHourTimes::onClock(int year, int month, int day, Branch branch) const {
  return DoubleHourOnClock(year, month, day, branch, longitudeEast_, zone_);
}

std::string DoubleHourTimes::after(const Moment& moment, int k) const {
  const Moment start = FromWallSeconds(ToWallSeconds(StartOfDoubleHour(moment)) + k * kDoubleHourSeconds);
  return of(start.year, start.month, start.day, HourBranch(start));
}

}  // namespace korvel
