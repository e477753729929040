#include "calendar/solar_time.h"

#include <cmath>
#include <ctime>

#include "calendar/equation_of_time.h"

namespace korvel {
namespace {

// The sun crosses one degree of longitude in 4 minutes.
constexpr double kSecondsPerDegree = 240;

// With a 64-bit time_t every year of 1900..2100 has its instant, so mktime cannot
// overflow and its -1 is the genuine second before 1970.
static_assert(sizeof(std::time_t) >= 8);

// How far the sundial runs ahead of UTC at an instant.
double SecondsAheadOfUtc(std::int64_t utc, double longitudeEast) {
  return longitudeEast * kSecondsPerDegree + EquationOfTimeSeconds(utc);
}

}  // namespace

std::int64_t UtcSecondsOfClock(const Moment& local) {
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  fields.tm_isdst = -1;  // the zone's own rules tell whether daylight saving is on
  return std::mktime(&fields);
}

Moment ClockAtUtcSeconds(std::int64_t utcSeconds) {
  const std::time_t instant = utcSeconds;
  std::tm local{};
  localtime_r(&instant, &local);  // as the system clock reads it
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t UtcSecondsOfSolar(const Moment& solar, double longitudeEast) {
  const std::int64_t wall = ToWallSeconds(solar);
  std::int64_t utc = wall - std::llround(SecondsAheadOfUtc(wall, longitudeEast));
  for (int step = 0; step < 3; ++step) utc = wall - std::llround(SecondsAheadOfUtc(utc, longitudeEast));
  return utc;
}

Moment SolarTime(const Moment& clock, double longitudeEast) {
  const std::int64_t utc = UtcSecondsOfClock(clock);
  const double ahead = SecondsAheadOfUtc(utc, longitudeEast);
  // UTC and the wall seconds of a Moment count from the same 1970-01-01 00:00.
  return FromWallSeconds(utc + std::llround(ahead));
}

}  // namespace korvel
