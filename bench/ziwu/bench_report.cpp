// One building of the ten-day report as its window does it, shown: the template read
// from build/app into the view and the ten dates written into it.
#include <QApplication>
#include <QDir>

#include "bench/support/measure.h"
#include "calendar/current_moment.h"
#include "calendar/day_hour_signs.h"
#include "ziwu/report_window.h"

using namespace korvel;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));

  CurrentMoment moment;
  moment.Store({2004, 2, 28, 10, 0, 0});
  ReportWindow report(moment);
  report.show();
  bench::Measure("ten-day report (load template, write dates)", 50,
                 [&] { report.showReportFor(DayStem(moment.Get())); });
  return 0;
}
