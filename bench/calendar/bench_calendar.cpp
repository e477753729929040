// The four sign functions over every hour of one year.
#include "bench/support/measure.h"
#include "calendar/day_hour_signs.h"
#include "calendar/moment.h"

using namespace korvel;

namespace {

template <class Function>
void OverAYear(const char* name, Function function) {
  bench::Measure(name, 1, [&] {
    Moment m{2004, 1, 1, 0, 0, 0};
    for (int hour = 0; hour < 366 * 24; ++hour) {
      bench::Keep(function(m));
      m = FromWallSeconds(ToWallSeconds(m) + 3600);
    }
  });
}

}  // namespace

int main() {
  std::printf("calendar: one call per hour of 2004 (8784 calls, with moving the moment on)\n");
  OverAYear("CalcDayGan x 8784", CalcDayGan);
  OverAYear("CalcDayZhi x 8784", CalcDayZhi);
  OverAYear("CalcHourGan x 8784", CalcHourGan);
  OverAYear("CalcHourZhi x 8784", CalcHourZhi);
  OverAYear("moving the moment alone x 8784", [](const Moment& m) { return m.hour; });
  return 0;
}
