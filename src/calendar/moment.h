#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvel {

/// A local date and time of day, as a clock shows it: the computer's, or a sundial's.
struct Moment {
  int year = 2000;
  int month = 1;   ///< 1..12
  int day = 1;     ///< 1..31
  int hour = 0;    ///< 0..23
  int minute = 0;  ///< 0..59
  int second = 0;  ///< 0..59

  friend bool operator==(const Moment&, const Moment&) = default;
};

/// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, negative before it
/// (H. Hinnant's days_from_civil).
constexpr std::int64_t DayNumber(int year, int month, int day) {
  const int y = year - (month <= 2);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidMoment(const Moment& m);

/// Seconds since 1970-01-01 00:00 of the same wall clock; lets moments be moved on by whole seconds.
std::int64_t ToWallSeconds(const Moment& m);
Moment FromWallSeconds(std::int64_t seconds);

/// The same time of day on the next calendar day.
Moment NextDay(const Moment& m);

/// Reads "YYYY-MM-DD HH:MM"; nothing for a malformed or impossible moment.
std::optional<Moment> ParseMoment(std::string_view text);

}  // namespace korvel
