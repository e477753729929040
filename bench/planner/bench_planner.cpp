// The planner's one query of sixty days over all four methods, its rows with the clock
// column (solar time at Moscow), and the window showing the answer for a new point.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimeZone>

#include "app/method_registry.h"
#include "bench/support/measure.h"
#include "calendar/current_moment.h"
#include "planner/opening_rows.h"
#include "planner/planner_window.h"

using namespace korvel;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));

  // Хоу-си opens under all four methods, the most rows of any point.
  PlannerQuery query{
      .keys = {"Houxi"}, .year = 2004, .month = 3, .day = 1, .days = kMaxPlannerDays, .methods = AllPlannerMethods()};
  const DoubleHourTimes moscow(37.62, QTimeZone("Europe/Moscow"));
  bench::Measure("planner: 60 days, four methods (openings)", 200, [&] { bench::Keep(OpeningsOf(query)); });
  bench::Measure("planner: 60 days, four methods, rows, solar", 50, [&] { bench::Keep(Plan(query, moscow)); });

  CurrentMoment moment;
  moment.store({{2004, 3, 1, 10, 0, 0}, std::nullopt});
  ReadingChoices classical;
  PlannerWindow window(moment, PlannerSettings{PlannerMethodRows(), Readings(), classical, moscow});
  window.show();
  auto* days = window.findChild<QWidget*>(QStringLiteral("daysSpin"));
  days->setProperty("value", kMaxPlannerDays);
  auto* point = window.findChild<QLineEdit*>(QStringLiteral("pointEdit"));
  bool other = false;
  // Each change of point asks anew and fills the table, then the window paints it.
  bench::Measure("planner window: 60 days of a new point, shown", 30, [&] {
    point->setText(other ? QStringLiteral("Шэнь-май (V.62)") : QStringLiteral("Хоу-си (IG.3)"));
    other = !other;
    window.repaint();
  });
  return 0;
}
