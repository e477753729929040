#include "calendar/time_source.h"

#include "calendar/local_time.h"

namespace korvel {

TimeSource::TimeSource(const Clock& clock) : TimeSource(clock, std::nullopt, SystemZone()) {}

TimeSource::TimeSource(const Clock& clock, std::optional<double> longitudeEast, const QTimeZone& zone)
    : clock_(clock), longitude_(longitudeEast), zone_(zone) {
  if (longitudeEast) solar_.emplace(clock, *longitudeEast, zone);
}

TimeSource::Reading TimeSource::read() const {
  if (!solar_) return {clock_.now(), std::nullopt};
  const SolarClock::Reading reading = solar_->read();
  return {reading.clock, reading.solar};
}

const Clock& TimeSource::signsClock() const { return solar_ ? static_cast<const Clock&>(*solar_) : clock_; }

}  // namespace korvel
