#include "calendar/solar_time.h"

#include <cmath>

#include "calendar/equation_of_time.h"
#include "calendar/local_time.h"

namespace korvel {
namespace {

// The sun crosses one degree of longitude in 4 minutes.
constexpr double kSecondsPerDegree = 240;

}  // namespace

Moment SolarTime(const Moment& clock, double longitudeEast, const QTimeZone& zone) {
  const std::int64_t utc = UtcSecondsOf(clock, zone);
  const double ahead = longitudeEast * kSecondsPerDegree + EquationOfTimeSeconds(utc);
  // UTC and the wall seconds of a Moment count from the same 1970-01-01 00:00.
  return FromWallSeconds(utc + std::llround(ahead));
}

}  // namespace korvel
