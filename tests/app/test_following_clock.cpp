// The windows follow the program's clock while it runs: the clocks here are stopped and
// moved on by the test, and the timer is fired at once.
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/main_window.h"
#include "planner/planner_window.h"
#include "support/stepped_timer.h"
#include "support/window_test.h"
#include "widgets/method_window.h"
#include "ziwu/report_window.h"

using namespace korvel;
using namespace korvel::testing;
using korvel::test::RunClockUntil;
using korvel::test::SteppedTimer;

Q_DECLARE_METATYPE(korvel::Moment)

namespace {

// The windows of a run at `start`, following the clock from the main window's first showing.
struct Run {
  explicit Run(const Moment& start, std::optional<double> longitude = std::nullopt,
               const QTimeZone& zone = QTimeZone::utc())
      : session(start, longitude, zone), timer(session.clock) {
    main()->show();
    session.windows.followClock(timer);
  }
  MainWindow* main() { return session.set().main; }
  MethodWindow* method(const char* key) { return session.set().method(key); }
  void runUntil(const Moment& until) { RunClockUntil(session.clock, timer, until); }

  WindowSession session;
  SteppedTimer timer;
};

}  // namespace

class TestFollowingClock : public QObject {
  Q_OBJECT

 private slots:
  void dateLineFollowsTheMinute_data();
  void dateLineFollowsTheMinute();
  void methodWindowTakesTheNewDoubleHour();
  void hiddenWindowWaitsForItsShowing();
  void descriptionKeepsThePlaceOfAPointStillOpen_data();
  void descriptionKeepsThePlaceOfAPointStillOpen();
  void plannerStartMovesOnUnlessChosen_data();
  void plannerStartMovesOnUnlessChosen();
  void reportKeepsThePlaceUntilANewDay();
};

void TestFollowingClock::dateLineFollowsTheMinute_data() {
  QTest::addColumn<Moment>("start");
  QTest::addColumn<bool>("solar");
  QTest::addColumn<Moment>("until");
  QTest::addColumn<QString>("line");
  QTest::newRow("two minutes on") << Moment{2026, 12, 25, 22, 44, 0} << false << Moment{2026, 12, 25, 22, 46, 5}
                                  << "25 декабря 2026 года   22:46";
  QTest::newRow("into the next year") << Moment{2026, 12, 31, 23, 59, 30} << false << Moment{2027, 1, 1, 0, 0, 1}
                                      << "1 января 2027 года   0:00";
  // Moscow's clock runs about half an hour ahead of the sun; both minutes follow.
  QTest::newRow("clock and sun") << Moment{2026, 12, 25, 11, 20, 0} << true << Moment{2026, 12, 25, 11, 31, 0}
                                 << "25 декабря 2026 года   11:31   солнечное время 11:";
}

void TestFollowingClock::dateLineFollowsTheMinute() {
  QFETCH(Moment, start);
  QFETCH(bool, solar);
  QFETCH(Moment, until);
  QFETCH(QString, line);
  Run run(start, solar ? std::optional<double>(37.62) : std::nullopt,
          solar ? QTimeZone("Europe/Moscow") : QTimeZone::utc());
  run.runUntil(until);
  QVERIFY2(Text(run.main(), "todayLabel").startsWith(line), qPrintable(Text(run.main(), "todayLabel")));
  QCOMPARE(run.session.refusals, QStringList{});
}

// Opened at 10:59 and left open, the Ziwu window shows the double-hour У from 11:00 with
// the time of its moment; the control the user was on keeps the focus.
void TestFollowingClock::methodWindowTakesTheNewDoubleHour() {
  Run run({2026, 12, 25, 10, 59, 0});
  QCOMPARE(Text(run.main(), "todayLabel"), "25 декабря 2026 года   10:59");
  Click(run.main(), "ziwuButton");
  MethodWindow* ziwu = run.method("ziwu");
  QVERIFY(ziwu->isVisible());
  QCOMPARE(Text(ziwu, "hourBranchLabel"), "Сы (6)");
  QCOMPARE(Text(ziwu, "momentLabel"), "25 декабря 2026 года   10:59");
  QCOMPARE(Text(ziwu, "outlookTime1"), "11:00—13:00");
  auto* fill = Find<QComboBox>(ziwu, "fillBox");
  fill->setFocus();

  run.runUntil({2026, 12, 25, 10, 59, 59});
  QCOMPARE(Text(ziwu, "hourBranchLabel"), "Сы (6)");
  run.runUntil({2026, 12, 25, 11, 0, 20});
  QCOMPARE(Text(ziwu, "hourBranchLabel"), "У (7)");
  QCOMPARE(Text(ziwu, "momentLabel"), "25 декабря 2026 года   11:00");
  QCOMPARE(Text(ziwu, "outlookTime1"), "13:00—15:00");
  QCOMPARE(Text(run.main(), "todayLabel"), "25 декабря 2026 года   11:00");
  QVERIFY(ziwu->isVisible() && !run.main()->isVisible());
  QCOMPARE(ziwu->focusWidget(), fill);
  QCOMPARE(run.session.errors.messages, QStringList{});

  // Back in the main window, which takes the moment anew.
  Click(ziwu, "backButton");
  QCOMPARE(Text(run.main(), "todayLabel"), "25 декабря 2026 года   11:00");
  QCOMPARE(Text(run.main(), "hourBranchLabel"), "У (7)");
}

// A hidden window refreshes once, when it is shown, to the moment the new double-hour took.
void TestFollowingClock::hiddenWindowWaitsForItsShowing() {
  Run run({2026, 12, 25, 12, 50, 0});
  MethodWindow* nazi = run.method("nazi");
  const QString before = Text(nazi, "hourBranchLabel");
  run.runUntil({2026, 12, 25, 13, 5, 0});
  QCOMPARE(Text(nazi, "hourBranchLabel"), before);
  QCOMPARE(Text(run.main(), "hourBranchLabel"), "Вэй (8)");
  Click(run.main(), "naziButton");
  QCOMPARE(Text(nazi, "hourBranchLabel"), "Вэй (8)");
  QCOMPARE(Text(nazi, "momentLabel"), "25 декабря 2026 года   13:00");
}

void TestFollowingClock::descriptionKeepsThePlaceOfAPointStillOpen_data() {
  QTest::addColumn<Moment>("start");
  QTest::addColumn<QString>("point");
  QTest::addColumn<bool>("samePlace");
  // On that day the tortoise opens Чжао-хай from 1:00 to 5:00, then Гун-сунь.
  QTest::newRow("the same point") << Moment{2026, 12, 25, 2, 50, 0} << "Чжао-хай (R.6)" << true;
  QTest::newRow("another point") << Moment{2026, 12, 25, 4, 50, 0} << "Гун-сунь (RP.4)" << false;
}

void TestFollowingClock::descriptionKeepsThePlaceOfAPointStillOpen() {
  QFETCH(Moment, start);
  QFETCH(QString, point);
  QFETCH(bool, samePlace);
  Run run(start);
  Click(run.main(), "tortoiseButton");
  MethodWindow* tortoise = run.method("tortoise");
  QCOMPARE(Text(tortoise, "pointLabel"), "Чжао-хай (R.6)");
  QScrollBar* scroll = Find<QPlainTextEdit>(tortoise, "descriptionBox")->verticalScrollBar();
  QVERIFY(scroll->maximum() > 1);
  scroll->setValue(scroll->maximum() / 2 + 1);
  const int place = scroll->value();
  Moment until = start;
  until.hour += 1;
  until.minute = 0;
  until.second = 10;
  run.runUntil(until);
  QCOMPARE(Text(tortoise, "pointLabel"), point);
  QCOMPARE(scroll->value(), samePlace ? place : 0);
  QCOMPARE(run.session.errors.messages, QStringList{});
}

void TestFollowingClock::plannerStartMovesOnUnlessChosen_data() {
  QTest::addColumn<QDate>("chosen");
  QTest::addColumn<QDate>("after");
  QTest::newRow("the date it offered") << QDate() << QDate(2026, 12, 26);
  QTest::newRow("a date the user chose") << QDate(2027, 1, 10) << QDate(2027, 1, 10);
}

// The planner lists a double-hour under the date it begins on, so its today moves on
// with the double-hour of 1:00.
void TestFollowingClock::plannerStartMovesOnUnlessChosen() {
  QFETCH(QDate, chosen);
  QFETCH(QDate, after);
  Run run({2026, 12, 25, 22, 50, 0});
  Click(run.main(), "plannerButton");
  PlannerWindow* planner = run.session.set().planner;
  auto* start = Find<QDateEdit>(planner, "startDateEdit");
  QCOMPARE(start->date(), QDate(2026, 12, 25));
  if (chosen.isValid()) start->setDate(chosen);
  run.runUntil({2026, 12, 26, 0, 30, 0});
  QCOMPARE(start->date(), chosen.isValid() ? chosen : QDate(2026, 12, 25));
  run.runUntil({2026, 12, 26, 1, 0, 10});
  QCOMPARE(start->date(), after);
}

// The report's ten days begin with the day of the signs, the next one from 23:00; until
// then a reader keeps the place.
void TestFollowingClock::reportKeepsThePlaceUntilANewDay() {
  Run run({2026, 12, 25, 20, 50, 0});
  Click(run.main(), "ziwuButton");
  Click(run.method("ziwu"), "reportButton");
  const auto* view = Find<QTextEdit>(run.session.set().report, "reportView");
  const QString first = view->toPlainText();
  QScrollBar* scroll = view->verticalScrollBar();
  QVERIFY(scroll->maximum() > 0);
  scroll->setValue(scroll->maximum() / 2);
  const int place = scroll->value();

  run.runUntil({2026, 12, 25, 21, 0, 10});
  QCOMPARE(view->toPlainText(), first);
  QCOMPARE(scroll->value(), place);
  run.runUntil({2026, 12, 25, 23, 0, 10});
  QVERIFY(view->toPlainText() != first);
  QCOMPARE(run.session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestFollowingClock)
#include "test_following_clock.moc"
