#include "app/time_source.h"

namespace korvel {

TimeSource::TimeSource(const Clock& clock) : clock_(clock) {}

TimeSource::TimeSource(const Clock& clock, std::optional<double> longitudeEast, const QTimeZone& zone)
    : clock_(clock) {
  if (longitudeEast) solar_.emplace(clock, *longitudeEast, zone);
}

TimeSource::Reading TimeSource::Read() const {
  if (!solar_) return {clock_.Now(), std::nullopt};
  const SolarClock::Reading reading = solar_->Read();
  return {reading.clock, reading.solar};
}

const Clock& TimeSource::signsClock() const { return solar_ ? static_cast<const Clock&>(*solar_) : clock_; }

}  // namespace korvel
