// One building of the ten-day report as its window does it, shown: the template read
// from build/app into the view and the ten dates written into it.
#include <QApplication>
#include <QDir>

#include "bench/support/measure.h"
#include "calendar/clock.h"
#include "calendar/double_hour_times.h"
#include "ziwu/report_window.h"

using namespace korvel;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));

  const SimulatedClock clock({2004, 2, 28, 10, 0, 0}, SimulatedClock::Pace::Stopped);
  const ReadingChoices classical;
  const DoubleHourTimes labels;
  ReportWindow report(clock, labels, classical);
  report.show();
  bench::Measure("ten-day report (load template, write dates)", 50, [&] { report.showReport(); });
  return 0;
}
