#pragma once

#include <QTimeZone>

#include "calendar/clock.h"

namespace korvel {

/// A clock that shows local apparent solar time at a longitude, read from another clock
/// that shows the local time of a zone.
/// Put in place of that clock, it makes everything that reads a clock — the signs, the
/// date guard, the ten-day report — follow the sun. read() gives the wrapped clock's
/// reading together with the solar time of that same reading, for a date line that shows
/// both; two separate readings could straddle a minute. The wrapped clock must outlive it.
class SolarClock final : public Clock {
 public:
  struct Reading {
    Moment clock;  ///< what the wrapped clock shows
    Moment solar;  ///< local apparent solar time at that instant
  };

  SolarClock(const Clock& clock, double longitudeEast, const QTimeZone& zone);
  Moment now() const override;
  Reading read() const;

 private:
  const Clock& clock_;
  double longitudeEast_;
  QTimeZone zone_;  ///< the zone whose local time the wrapped clock shows
};

}  // namespace korvel
