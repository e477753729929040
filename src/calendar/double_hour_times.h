#pragma once

#include <QTimeZone>
#include <optional>
#include <string>
#include <utility>

#include "calendar/double_hour_clock.h"
#include "calendar/moment.h"
#include "calendar/stems_branches.h"

namespace korvel {

/// How the windows and the report write a double-hour: by its label ("5:00—7:00"), or,
/// when the signs follow the sun at a longitude, by the clock interval it covers that
/// day ("5:29—7:29"), which is what the practitioner's watch shows.
class DoubleHourTimes {
 public:
  /// By the labels.
  DoubleHourTimes() = default;
  /// With a longitude, by a clock that shows the local time of `zone`.
  DoubleHourTimes(std::optional<double> longitudeEast, QTimeZone zone)
      : longitudeEast_(longitudeEast), zone_(std::move(zone)) {}

  /// Whether the times are the clock's rather than the labels.
  bool byClock() const { return longitudeEast_.has_value(); }
  std::optional<double> longitudeEast() const { return longitudeEast_; }
  const QTimeZone& zone() const { return zone_; }

  /// The double-hour of a branch listed under a date: 23:00—1:00 under the date it
  /// begins on, whose signs are already the next day's.
  std::string of(int year, int month, int day, Branch branch) const;

  /// Where the double-hour lies on the clock, and as instants.
  ClockInterval onClock(int year, int month, int day, Branch branch) const;

  /// The k-th double-hour after the one a moment (in the time the signs follow) lies in;
  /// k = 0 is that one.
  std::string after(const Moment& moment, int k) const;

 private:
  std::optional<double> longitudeEast_;
  QTimeZone zone_;
};

}  // namespace korvel
