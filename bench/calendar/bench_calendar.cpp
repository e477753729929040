// The four sign functions, each called for every hour of the leap year 2004.
#include <vector>

#include "bench/support/measure.h"
#include "calendar/day_hour_signs.h"
#include "calendar/moment.h"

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
  return 0;
}
