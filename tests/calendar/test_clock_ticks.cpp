#include <QTest>
#include <QTimeZone>
#include <vector>

#include "calendar/clock.h"
#include "calendar/clock_boundaries.h"
#include "calendar/current_moment.h"
#include "calendar/moment_ticker.h"
#include "calendar/time_source.h"
#include "support/stepped_timer.h"

using namespace korvel;
using korvel::test::RunClockUntil;
using korvel::test::SteppedTimer;

Q_DECLARE_METATYPE(korvel::Moment)

namespace {

QString Describe(const Moment& m) {
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute, m.second);
}

}  // namespace

class TestClockTicks : public QObject {
  Q_OBJECT

 private slots:
  void boundaries_data();
  void boundaries();
  void sameDoubleHour_data();
  void sameDoubleHour();
  void tickerTakesTheMomentAnewAtTheDoubleHour();
  void tickerFollowsAClockThatWasSet();
  void tickerAtTheSignsBoundaryOfSolarTime();
};

void TestClockTicks::boundaries_data() {
  QTest::addColumn<Moment>("reading");
  QTest::addColumn<Moment>("minute");
  QTest::addColumn<Moment>("doubleHour");
  QTest::newRow("a second before the hour")
      << Moment{2026, 12, 25, 10, 59, 59} << Moment{2026, 12, 25, 11, 0, 0} << Moment{2026, 12, 25, 11, 0, 0};
  QTest::newRow("on the boundary itself")
      << Moment{2026, 12, 25, 11, 0, 0} << Moment{2026, 12, 25, 11, 1, 0} << Moment{2026, 12, 25, 13, 0, 0};
  QTest::newRow("an even hour is inside")
      << Moment{2026, 12, 25, 12, 0, 0} << Moment{2026, 12, 25, 12, 1, 0} << Moment{2026, 12, 25, 13, 0, 0};
  QTest::newRow("23:00 begins the next day's signs")
      << Moment{2026, 12, 25, 22, 30, 10} << Moment{2026, 12, 25, 22, 31, 0} << Moment{2026, 12, 25, 23, 0, 0};
  QTest::newRow("the double-hour over midnight")
      << Moment{2026, 12, 25, 23, 0, 0} << Moment{2026, 12, 25, 23, 1, 0} << Moment{2026, 12, 26, 1, 0, 0};
  QTest::newRow("after midnight") << Moment{2026, 12, 26, 0, 59, 30} << Moment{2026, 12, 26, 1, 0, 0}
                                  << Moment{2026, 12, 26, 1, 0, 0};
  QTest::newRow("into a leap day") << Moment{2004, 2, 28, 23, 59, 0} << Moment{2004, 2, 29, 0, 0, 0}
                                   << Moment{2004, 2, 29, 1, 0, 0};
  QTest::newRow("into the next year") << Moment{2099, 12, 31, 23, 59, 1} << Moment{2100, 1, 1, 0, 0, 0}
                                      << Moment{2100, 1, 1, 1, 0, 0};
  QTest::newRow("before 1970") << Moment{1901, 1, 1, 0, 0, 0} << Moment{1901, 1, 1, 0, 1, 0}
                               << Moment{1901, 1, 1, 1, 0, 0};
  QTest::newRow("before 1970, at 23:00") << Moment{1960, 6, 30, 23, 0, 0} << Moment{1960, 6, 30, 23, 1, 0}
                                         << Moment{1960, 7, 1, 1, 0, 0};
}

void TestClockTicks::boundaries() {
  QFETCH(Moment, reading);
  QFETCH(Moment, minute);
  QFETCH(Moment, doubleHour);
  QCOMPARE(Describe(NextMinute(reading)), Describe(minute));
  QCOMPARE(Describe(NextDoubleHour(reading)), Describe(doubleHour));
}

void TestClockTicks::sameDoubleHour_data() {
  QTest::addColumn<Moment>("first");
  QTest::addColumn<Moment>("second");
  QTest::addColumn<bool>("same");
  QTest::newRow("across 11:00") << Moment{2026, 12, 25, 10, 59, 59} << Moment{2026, 12, 25, 11, 0, 0} << false;
  QTest::newRow("across 12:00") << Moment{2026, 12, 25, 11, 0, 0} << Moment{2026, 12, 25, 12, 59, 59} << true;
  QTest::newRow("across midnight") << Moment{2026, 12, 25, 23, 0, 0} << Moment{2026, 12, 26, 0, 59, 59} << true;
  QTest::newRow("the same time a day later")
      << Moment{2026, 12, 25, 11, 0, 0} << Moment{2026, 12, 26, 11, 0, 0} << false;
  QTest::newRow("before 1970") << Moment{1960, 6, 30, 22, 59, 59} << Moment{1960, 6, 30, 23, 0, 0} << false;
  QTest::newRow("before 1970, over midnight") << Moment{1960, 6, 30, 23, 0, 0} << Moment{1960, 7, 1, 0, 59, 59} << true;
}

void TestClockTicks::sameDoubleHour() {
  QFETCH(Moment, first);
  QFETCH(Moment, second);
  QFETCH(bool, same);
  QCOMPARE(SameDoubleHour(first, second), same);
  QCOMPARE(SameDoubleHour(second, first), same);
}

// Started at 10:59 and left running: one tick at each minute, and at 11:00 the moment of
// the new double-hour; a timer that wakes early changes nothing.
void TestClockTicks::tickerTakesTheMomentAnewAtTheDoubleHour() {
  SimulatedClock clock({2026, 12, 25, 10, 59, 0}, SimulatedClock::Pace::Stopped);
  const TimeSource time(clock, std::nullopt, QTimeZone::utc());
  CurrentMoment moment;
  SteppedTimer timer(clock);
  MomentTicker ticker(time, moment);
  QCOMPARE(Describe(ticker.take().clock), Describe({2026, 12, 25, 10, 59, 0}));
  QCOMPARE(Describe(moment.get()), Describe({2026, 12, 25, 10, 59, 0}));

  std::vector<MomentTicker::Tick> ticks;
  ticker.start(timer, [&ticks](const MomentTicker::Tick& tick) { ticks.push_back(tick); });
  QCOMPARE(timer.delay(), std::chrono::seconds(60));

  RunClockUntil(clock, timer, {2026, 12, 25, 11, 0, 20});
  QCOMPARE(ticks.size(), std::size_t{1});
  QVERIFY(ticks[0].newDoubleHour);
  QCOMPARE(Describe(ticks[0].reading.clock), Describe({2026, 12, 25, 11, 0, 0}));
  QCOMPARE(Describe(moment.get()), Describe({2026, 12, 25, 11, 0, 0}));
  QCOMPARE(timer.delay(), std::chrono::seconds(60));

  // Woken before its time: the same double-hour, armed for what is left.
  timer.fire();
  QCOMPARE(ticks.size(), std::size_t{2});
  QVERIFY(!ticks[1].newDoubleHour);
  QCOMPARE(timer.delay(), std::chrono::seconds(40));

  RunClockUntil(clock, timer, {2026, 12, 25, 11, 3, 0});
  QCOMPARE(ticks.size(), std::size_t{5});
  QVERIFY(!ticks.back().newDoubleHour);
  QCOMPARE(Describe(ticks.back().reading.clock), Describe({2026, 12, 25, 11, 3, 0}));
  // The moment stays at the beginning of its double-hour's first reading.
  QCOMPARE(Describe(moment.get()), Describe({2026, 12, 25, 11, 0, 0}));
}

// The computer's clock set back, or a computer woken from sleep: the next tick reads the
// clock and takes the moment of the double-hour it shows.
void TestClockTicks::tickerFollowsAClockThatWasSet() {
  SimulatedClock clock({2026, 12, 25, 11, 30, 0}, SimulatedClock::Pace::Stopped);
  const TimeSource time(clock, std::nullopt, QTimeZone::utc());
  CurrentMoment moment;
  SteppedTimer timer(clock);
  MomentTicker ticker(time, moment);
  ticker.take();
  int newDoubleHours = 0;
  ticker.start(timer, [&newDoubleHours](const MomentTicker::Tick& tick) { newDoubleHours += tick.newDoubleHour; });
  clock.set({2026, 12, 25, 8, 45, 30});
  timer.fire();
  QCOMPARE(newDoubleHours, 1);
  QCOMPARE(Describe(moment.get()), Describe({2026, 12, 25, 8, 45, 30}));
  QCOMPARE(timer.delay(), std::chrono::seconds(30));
  clock.set({2026, 12, 27, 9, 0, 0});
  timer.fire();
  QCOMPARE(newDoubleHours, 2);
  QCOMPARE(moment.get().day, 27);
}

// With a longitude the double-hour changes at 11:00 of the sun there, which the clock of
// Moscow shows about half an hour later; the ticker wakes at that second too, not only at
// the clock's minutes.
void TestClockTicks::tickerAtTheSignsBoundaryOfSolarTime() {
  const QTimeZone moscow("Europe/Moscow");
  QVERIFY(moscow.isValid());
  SimulatedClock clock({2026, 12, 25, 11, 20, 0}, SimulatedClock::Pace::Stopped);
  const TimeSource time(clock, 37.62, moscow);
  CurrentMoment moment;
  SteppedTimer timer(clock);
  MomentTicker ticker(time, moment);
  QCOMPARE(ticker.take().signs().hour, 10);

  std::vector<MomentTicker::Tick> newDoubleHours;
  ticker.start(timer, [&newDoubleHours](const MomentTicker::Tick& tick) {
    if (tick.newDoubleHour) newDoubleHours.push_back(tick);
  });
  RunClockUntil(clock, timer, {2026, 12, 25, 12, 0, 0});
  QCOMPARE(newDoubleHours.size(), std::size_t{1});
  const Moment& solar = newDoubleHours[0].reading.signs();
  QCOMPARE(Describe(solar), Describe({2026, 12, 25, 11, 0, 0}));
  QCOMPARE(Describe(moment.get()), Describe(solar));
  // The clock then showed a time between two of its own minutes.
  QVERIFY(newDoubleHours[0].reading.clock.hour == 11);
}

QTEST_GUILESS_MAIN(TestClockTicks)
#include "test_clock_ticks.moc"
