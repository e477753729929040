#pragma once
// Where a reading of a clock stands against the next change of what the program shows:
// the date line changes with each minute, the signs with each double-hour. A double-hour
// is two hours of the signs' time beginning at an odd hour (23:00, 1:00, … 21:00), so
// the one that begins at 23:00 also brings the next day's signs.

#include <cstdint>

#include "calendar/moment.h"

namespace korvel {

/// The first moment of the next minute: 10:59:37 → 11:00:00.
Moment NextMinute(const Moment& moment);

/// The first moment of the next double-hour: 10:59:37 → 11:00:00, 23:00:00 → 1:00:00 of
/// the next day.
Moment NextDoubleHour(const Moment& moment);

/// Whether two readings of one clock lie in the same double-hour, and so share all four
/// signs.
bool SameDoubleHour(const Moment& first, const Moment& second);

/// Whole seconds from one reading of a clock to a later one.
std::int64_t SecondsBetween(const Moment& from, const Moment& to);

}  // namespace korvel
