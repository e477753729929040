#include "calendar/double_hour_clock.h"

#include "calendar/local_time.h"
#include "calendar/solar_time.h"

namespace korvel {
namespace {

constexpr std::int64_t kDoubleHourSeconds = 2 * 60 * 60;

// "23:27", rounded to the nearest minute.
std::string HourAndMinute(const Moment& m) {
  const Moment rounded = FromWallSeconds(ToWallSeconds(m) + 30);
  std::string text = std::to_string(rounded.hour) + ':';
  if (rounded.minute < 10) text += '0';
  return text + std::to_string(rounded.minute);
}

}  // namespace

Moment DoubleHourStart(int year, int month, int day, Branch branch) {
  return {year, month, day, branch == 1 ? 23 : 2 * branch - 3, 0, 0};
}

// Each end on its own: on the day the clock changes to or from daylight saving, a
// double-hour of the clock itself lasts one or three hours.
ClockInterval DoubleHourOnClock(int year, int month, int day, Branch branch, std::optional<double> longitudeEast,
                                const QTimeZone& zone) {
  const Moment start = DoubleHourStart(year, month, day, branch);
  const Moment end = FromWallSeconds(ToWallSeconds(start) + kDoubleHourSeconds);
  const auto instant = [&](const Moment& m) {
    return longitudeEast ? UtcSecondsOfSolar(m, *longitudeEast) : UtcSecondsOf(m, zone);
  };
  const std::int64_t utcStart = instant(start);
  const std::int64_t utcEnd = instant(end);
  return {LocalMomentAt(utcStart, zone), LocalMomentAt(utcEnd, zone), utcStart, utcEnd};
}

std::string ClockIntervalLabel(const ClockInterval& interval) {
  return HourAndMinute(interval.start) + "\u2014" + HourAndMinute(interval.end);
}

}  // namespace korvel
