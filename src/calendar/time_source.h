#pragma once

#include <QTimeZone>
#include <optional>

#include "calendar/clock.h"
#include "calendar/double_hour_times.h"
#include "calendar/solar_clock.h"

namespace korvel {

/// The clock the program runs on, and with --longitude the local apparent solar time
/// read from it. Every sign, the date guard and the ten-day report follow signsClock();
/// the date line shows both readings of one look at the clock.
class TimeSource {
 public:
  struct Reading {
    Moment clock;                 ///< what the computer's clock (or --at) shows
    std::optional<Moment> solar;  ///< solar time at that instant, when asked for
    const Moment& signs() const { return solar ? *solar : clock; }
  };

  /// The signs follow the clock itself, in the system's zone.
  explicit TimeSource(const Clock& clock);
  /// With a longitude the signs follow the sun there; the clock shows the local time of `zone`.
  TimeSource(const Clock& clock, std::optional<double> longitudeEast, const QTimeZone& zone);
  TimeSource(const TimeSource&) = delete;
  TimeSource& operator=(const TimeSource&) = delete;

  Reading read() const;
  /// The clock the signs follow, the same object for the whole run.
  const Clock& signsClock() const { return signsClock_; }
  /// From now on the signs follow the sun at this longitude, or the clock without one.
  void setLongitude(std::optional<double> longitudeEast);
  /// The zone the clock shows local time of.
  const QTimeZone& zone() const { return zone_; }
  /// How double-hours are written: by the clock with a longitude, else by their labels.
  DoubleHourTimes times() const { return {longitude_, zone_}; }

 private:
  // What signsClock() gives: the solar clock while there is one, else the clock itself,
  // so that a window that keeps it follows a longitude set later.
  class SignsClock final : public Clock {
   public:
    explicit SignsClock(const TimeSource& source) : source_(source) {}
    Moment now() const override { return source_.read().signs(); }

   private:
    const TimeSource& source_;
  };

  const Clock& clock_;
  std::optional<double> longitude_;
  QTimeZone zone_;
  std::optional<SolarClock> solar_;
  SignsClock signsClock_{*this};
};

}  // namespace korvel
