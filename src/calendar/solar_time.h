#pragma once

#include "calendar/moment.h"

namespace korvel {

/// Local apparent solar time, the time a sundial shows, at a longitude in degrees east.
/// `clock` is what the computer's clock shows; it is read in the system's time zone with
/// its daylight-saving rules (whatever TZ sets), so that the instant is known in UTC. To
/// that come 4 minutes for each degree east of Greenwich and the equation of time.
/// The result keeps whole seconds, rounded to the nearest. A clock time that the change to
/// or from daylight saving skips or repeats is read as one of its two possible instants.
Moment SolarTime(const Moment& clock, double longitudeEast);

}  // namespace korvel
