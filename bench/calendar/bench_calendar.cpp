// The four sign functions, each called for every hour of the leap year 2004, and the
// conversion to solar time, called for the same hours.
#include <QTimeZone>
#include <vector>

#include "bench/support/measure.h"
#include "calendar/day_hour_signs.h"
#include "calendar/moment.h"
#include "calendar/solar_time.h"

using namespace korvel;

int main() {
  std::vector<Moment> hours;
  for (Moment m{2004, 1, 1, 0, 0, 0}; m.year == 2004; m = FromWallSeconds(ToWallSeconds(m) + 3600)) hours.push_back(m);

  const auto overTheYear = [&](const char* name, auto function) {
    bench::Measure(name, 1, [&] {
      for (const Moment& m : hours) bench::Keep(function(m));
    });
  };
  std::printf("calendar: each function called for the %zu hours of 2004\n", hours.size());
  overTheYear("DayStem, whole year", DayStem);
  overTheYear("DayBranch, whole year", DayBranch);
  overTheYear("HourStem, whole year", HourStem);
  overTheYear("HourBranch, whole year", HourBranch);

  // A zone with daylight-saving rules, so that the conversion has its rules to apply.
  const QTimeZone zone("Europe/Madrid");
  overTheYear("SolarTime at 37.62 E, whole year", [&zone](const Moment& m) { return SolarTime(m, 37.62, zone); });
  return 0;
}
