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

std::int64_t UtcSecondsOf(const Moment& local) {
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

}  // namespace

Moment SolarTime(const Moment& clock, double longitudeEast) {
  const std::int64_t utc = UtcSecondsOf(clock);
  const double ahead = longitudeEast * kSecondsPerDegree + EquationOfTimeSeconds(utc);
  // UTC and the wall seconds of a Moment count from the same 1970-01-01 00:00.
  return FromWallSeconds(utc + std::llround(ahead));
}

}  // namespace korvel
