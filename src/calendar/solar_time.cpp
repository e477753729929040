#include "calendar/solar_time.h"

#include <cmath>

#include "calendar/equation_of_time.h"
#include "calendar/local_time.h"

namespace korvel {
namespace {

// The sun crosses one degree of longitude in 4 minutes.
constexpr double kSecondsPerDegree = 240;

// How far the sundial runs ahead of UTC at an instant.
double SecondsAheadOfUtc(std::int64_t utc, double longitudeEast) {
  return longitudeEast * kSecondsPerDegree + EquationOfTimeSeconds(utc);
}

}  // namespace

std::int64_t UtcSecondsOfSolar(const Moment& solar, double longitudeEast) {
  const std::int64_t wall = ToWallSeconds(solar);
  std::int64_t utc = wall - std::llround(SecondsAheadOfUtc(wall, longitudeEast));
  for (int step = 0; step < 3; ++step) utc = wall - std::llround(SecondsAheadOfUtc(utc, longitudeEast));
  return utc;
}

Moment SolarTime(const Moment& clock, double longitudeEast, const QTimeZone& zone) {
  const std::int64_t utc = UtcSecondsOf(clock, zone);
  const double ahead = SecondsAheadOfUtc(utc, longitudeEast);
  // UTC and the wall seconds of a Moment count from the same 1970-01-01 00:00.
  return FromWallSeconds(utc + std::llround(ahead));
}

}  // namespace korvel
