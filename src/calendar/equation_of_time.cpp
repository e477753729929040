#include "calendar/equation_of_time.h"

#include <cmath>
#include <numbers>

namespace korvel {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kJulianDayOfUnixEpoch = 2440587.5;
constexpr double kJulianDayOfJ2000 = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Julian centuries from J2000.0. Universal time stands in for dynamical time: the
// difference, about a minute, moves the result by a fraction of a second.
double CenturiesSinceJ2000(std::int64_t utcSeconds) {
  const double julianDay = static_cast<double>(utcSeconds) / kSecondsPerDay + kJulianDayOfUnixEpoch;
  return (julianDay - kJulianDayOfJ2000) / kDaysPerJulianCentury;
}

}  // namespace

// Smart's series in the form of J. Meeus, Astronomical Algorithms (2nd ed.), eq. 28.3,
// with the solar elements of his chapters 22 and 25. Over 1901–2099 it stays within
// 4 seconds of the equation of time taken from the apparent sun.
double EquationOfTimeSeconds(std::int64_t utcSeconds) {
  const double t = CenturiesSinceJ2000(utcSeconds);
  const double meanLongitude = Radians(280.46646 + t * (36000.76983 + t * 0.0003032));
  const double meanAnomaly = Radians(357.52911 + t * (35999.05029 - t * 0.0001537));
  const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
  const double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
  const double moonNode = Radians(125.04 - 1934.136 * t);
  const double obliquity = Radians(meanObliquity + 0.00256 * std::cos(moonNode));

  const double y = std::pow(std::tan(obliquity / 2), 2);
  const double e = eccentricity;
  const double l = meanLongitude;
  const double m = meanAnomaly;
  const double radians = y * std::sin(2 * l) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l) -
                         0.5 * y * y * std::sin(4 * l) - 1.25 * e * e * std::sin(2 * m);
  // A full turn of 2π radians is one day of time.
  return radians / (2 * std::numbers::pi) * kSecondsPerDay;
}

}  // namespace korvel
