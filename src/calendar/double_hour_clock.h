#pragma once
// Where a double-hour lies on the computer's clock. The signs follow the clock itself or,
// with a longitude, the sundial there (solar_time.h); a double-hour is two hours of that
// time. Every place that shows a double-hour as clock times, or writes it as instants
// (calendar files), takes them from here.

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/moment.h"
#include "calendar/stems_branches.h"

class QTimeZone;

namespace korvel {

/// The moment, in the time the signs follow, at which the double-hour of a branch listed
/// under a date begins: 1:00 for branch 2, … 21:00 for branch 12, and 23:00 for branch 1,
/// whose signs are already the next day's.
Moment DoubleHourStart(int year, int month, int day, Branch branch);

/// The same double-hour as the computer's clock shows it, and as instants.
struct ClockInterval {
  Moment start;  ///< the clock as the double-hour begins
  Moment end;
  std::int64_t utcStart = 0;  ///< seconds since 1970-01-01 00:00 UTC
  std::int64_t utcEnd = 0;
};

/// Without a longitude the double-hour is read on the clock itself; with one, from the
/// sundial there. The clock shows the local time of `zone`.
ClockInterval DoubleHourOnClock(int year, int month, int day, Branch branch, std::optional<double> longitudeEast,
                                const QTimeZone& zone);

/// "23:27—1:27": both ends to the nearest minute, written as the double-hour labels are.
std::string ClockIntervalLabel(const ClockInterval& interval);

}  // namespace korvel
