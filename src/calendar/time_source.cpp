#include "calendar/time_source.h"

#include "calendar/local_time.h"

namespace korvel {

TimeSource::TimeSource(const Clock& clock) : TimeSource(clock, std::nullopt, SystemZone()) {}

TimeSource::TimeSource(const Clock& clock, std::optional<double> longitudeEast, const QTimeZone& zone)
    : clock_(clock), zone_(zone) {
  setLongitude(longitudeEast);
}

void TimeSource::setLongitude(std::optional<double> longitudeEast) {
  longitude_ = longitudeEast;
  solar_.reset();
  if (longitudeEast) solar_.emplace(clock_, *longitudeEast, zone_);
}

TimeSource::Reading TimeSource::read() const {
  if (!solar_) return {clock_.now(), std::nullopt};
  const SolarClock::Reading reading = solar_->read();
  return {reading.clock, reading.solar};
}

}  // namespace korvel
