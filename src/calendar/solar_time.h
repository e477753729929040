#pragma once

#include <cstdint>

#include "calendar/moment.h"

class QTimeZone;

namespace korvel {

/// Local apparent solar time, the time a sundial shows, at a longitude in degrees east.
/// `clock` is what a clock in `zone` shows, read with that zone's rules for its year
/// (local_time.h), so that the instant is known in UTC. To that come 4 minutes for each
/// degree east of Greenwich and the equation of time. The result keeps whole seconds,
/// rounded to the nearest.
Moment SolarTime(const Moment& clock, double longitudeEast, const QTimeZone& zone);

/// The instant, in seconds since 1970-01-01 00:00 UTC, at which the sundial at a
/// longitude shows `solar`: SolarTime's inverse, to the second. The equation of time
/// changes by under a minute a day, so a few steps of correction settle it.
std::int64_t UtcSecondsOfSolar(const Moment& solar, double longitudeEast);

/// The instant, in seconds since 1970-01-01 00:00 UTC, at which the sundial at a
/// longitude shows `solar`: SolarTime's inverse, to the second. The equation of time
/// changes by under a minute a day, so a few steps of correction settle it.
std::int64_t UtcSecondsOfSolar(const Moment& solar, double longitudeEast);

}  // namespace korvel
