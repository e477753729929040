#pragma once

#include "calendar/moment.h"

class QTimeZone;

namespace korvel {

/// Local apparent solar time, the time a sundial shows, at a longitude in degrees east.
/// `clock` is what a clock in `zone` shows, read with that zone's rules for its year
/// (local_time.h), so that the instant is known in UTC. To that come 4 minutes for each
/// degree east of Greenwich and the equation of time. The result keeps whole seconds,
/// rounded to the nearest.
Moment SolarTime(const Moment& clock, double longitudeEast, const QTimeZone& zone);

}  // namespace korvel
