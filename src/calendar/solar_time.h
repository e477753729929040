#pragma once

#include <cstdint>

#include "calendar/moment.h"

namespace korvel {

/// Local apparent solar time, the time a sundial shows, at a longitude in degrees east.
/// `clock` is what the computer's clock shows; it is read in the system's time zone with
/// its daylight-saving rules (whatever TZ sets), so that the instant is known in UTC. To
/// that come 4 minutes for each degree east of Greenwich and the equation of time.
/// The result keeps whole seconds, rounded to the nearest. A clock time that the change to
/// or from daylight saving skips or repeats is read as one of its two possible instants.
Moment SolarTime(const Moment& clock, double longitudeEast);

/// The instant a clock time stands for, in seconds since 1970-01-01 00:00 UTC, read in
/// the system's time zone as SolarTime reads it.
std::int64_t UtcSecondsOfClock(const Moment& clock);

/// What the computer's clock shows at an instant given in seconds since 1970 UTC.
Moment ClockAtUtcSeconds(std::int64_t utcSeconds);

/// The instant at which the sundial at a longitude shows `solar`: SolarTime's inverse,
/// to the second. The equation of time changes by under a minute a day, so a few steps
/// of correction settle it.
std::int64_t UtcSecondsOfSolar(const Moment& solar, double longitudeEast);

}  // namespace korvel
