#include "calendar/clock_boundaries.h"

namespace korvel {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDoubleHour = 2 * kHour;

// Double-hours counted on from the one that began at 23:00 the evening before 1970-01-01.
std::int64_t DoubleHourNumber(const Moment& moment) {
  const std::int64_t sinceFirst = ToWallSeconds(moment) + kHour;
  // Rounded down for moments before 1970 too.
  return sinceFirst >= 0 ? sinceFirst / kDoubleHour : -((-sinceFirst + kDoubleHour - 1) / kDoubleHour);
}

}  // namespace

Moment NextMinute(const Moment& moment) { return FromWallSeconds(ToWallSeconds(moment) + kMinute - moment.second); }

Moment NextDoubleHour(const Moment& moment) {
  return FromWallSeconds((DoubleHourNumber(moment) + 1) * kDoubleHour - kHour);
}

bool SameDoubleHour(const Moment& first, const Moment& second) {
  return DoubleHourNumber(first) == DoubleHourNumber(second);
}

std::int64_t SecondsBetween(const Moment& from, const Moment& to) { return ToWallSeconds(to) - ToWallSeconds(from); }

}  // namespace korvel
