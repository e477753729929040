#include "calendar/solar_clock.h"

#include "calendar/solar_time.h"

namespace korvel {

SolarClock::SolarClock(const Clock& clock, double longitudeEast, const QTimeZone& zone)
    : clock_(clock), longitudeEast_(longitudeEast), zone_(zone) {}

Moment SolarClock::now() const { return read().solar; }

SolarClock::Reading SolarClock::read() const {
  const Moment shown = clock_.now();
  return {shown, SolarTime(shown, longitudeEast_, zone_)};
}

}  // namespace korvel
