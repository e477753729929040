#pragma once
// The one way between the clock's local time and UTC, on both systems: Qt's time zones,
// which read the zone database on Linux and the system's zone rules on Windows, with
// the rules each year had, for every year of 1901..2099. (The C runtime's mktime on
// Windows refuses any date before 1970, and knows no zone but the current one.)

#include <cstdint>

#include "calendar/moment.h"

class QTimeZone;

namespace korvel {

/// The zone the computer's clock shows: on Linux the one TZ names (else /etc/localtime),
/// on Windows the system's setting; UTC when the system names none Qt knows.
QTimeZone SystemZone();

/// Seconds since 1970-01-01 00:00 UTC of what a clock in `zone` shows. A clock time that
/// a change of the zone's offset repeats is its first occurrence (1:30 on the night New
/// York leaves daylight saving is 1:30 EDT); one that a change skips is read with the
/// offset before the change (2:30 as it begins is 3:30 EDT).
std::int64_t UtcSecondsOf(const Moment& local, const QTimeZone& zone);

/// What a clock in `zone` shows at `utcSeconds` since 1970-01-01 00:00 UTC.
Moment LocalMomentAt(std::int64_t utcSeconds, const QTimeZone& zone);

}  // namespace korvel
