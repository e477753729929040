#include <QTest>

#include "calendar/clock.h"
#include "calendar/day_hour_signs.h"
#include "calendar/moment.h"

using namespace korvel;

class TestCalendar : public QObject {
  Q_OBJECT

 private slots:
  void signs_data();
  void signs();
  void dayCountRunsOnAcrossTheRange();
  void rangeEnds_data();
  void rangeEnds();
  void hourStemTable();
  void dayAdvancesWhenPassingTheLastDoubleHour();
  void doubleHours_data();
  void doubleHours();
  void parseMoment_data();
  void parseMoment();
  void simulatedClock();
};

void TestCalendar::signs_data() {
  QTest::addColumn<QString>("moment");
  QTest::addColumn<QList<int>>("expected");  // day stem, day branch, hour stem, hour branch

  QTest::newRow("1 Jan 2000, 00:30") << "2000-01-01 00:30" << QList{5, 7, 9, 1};
  QTest::newRow("1 Jan 2004, 12:00") << "2004-01-01 12:00" << QList{6, 4, 7, 7};
  QTest::newRow("29 Feb 2004, 22:30") << "2004-02-29 22:30" << QList{5, 3, 10, 12};
  QTest::newRow("29 Feb 2004, 23:30: signs of 1 March") << "2004-02-29 23:30" << QList{6, 4, 1, 1};
  QTest::newRow("1 Mar 2004, 12:00") << "2004-03-01 12:00" << QList{6, 4, 7, 7};
  QTest::newRow("31 Dec 2003, 12:00") << "2003-12-31 12:00" << QList{5, 3, 5, 7};
  QTest::newRow("1 Jan 2004, 00:00: no jump at the new year") << "2004-01-01 00:00" << QList{6, 4, 1, 1};
  QTest::newRow("31 May 2007, 23:00: signs of 1 June") << "2007-05-31 23:00" << QList{3, 3, 5, 1};
  QTest::newRow("15 Jun 2005, 10:00") << "2005-06-15 10:00" << QList{7, 7, 8, 6};
  QTest::newRow("30 Jun 2010, 14:00") << "2010-06-30 14:00" << QList{8, 12, 2, 8};
  QTest::newRow("31 Dec 2010, 23:00: signs of 1 Jan 2011") << "2010-12-31 23:00" << QList{3, 5, 5, 1};
  QTest::newRow("15 Jun 2005, 22:59: no advance yet") << "2005-06-15 22:59" << QList{7, 7, 4, 12};
  QTest::newRow("15 Jun 2005, 23:00: advance") << "2005-06-15 23:00" << QList{8, 8, 5, 1};
  QTest::newRow("16 Jun 2005, 00:30: same as 23:30 before") << "2005-06-16 00:30" << QList{8, 8, 5, 1};
  // 1 October 1949, the founding of the People's Republic, is the much-cited day Jia-Zi.
  QTest::newRow("1 Oct 1949, 12:00: day Jia-Zi") << "1949-10-01 12:00" << QList{1, 1, 7, 7};
}

void TestCalendar::signs() {
  QFETCH(QString, moment);
  QFETCH(QList<int>, expected);
  const Moment m = *ParseMoment(moment.toStdString());
  QCOMPARE((QList{DayStem(m), DayBranch(m), HourStem(m), HourBranch(m)}), expected);
}

// Stem and branch advance by one every calendar day of the range, across every month
// and year boundary, and from 23:00 each day already carries the next day's signs.
void TestCalendar::dayCountRunsOnAcrossTheRange() {
  Moment noon{kFirstYear, 1, 1, 12, 0, 0};
  int days = 0;
  while (noon.year <= kLastYear) {
    // 1 January 1901 had stem 6 and branch 4.
    const Stem stem = (5 + days) % 10 + 1;
    const Branch branch = (3 + days) % 12 + 1;
    Moment late = noon;
    late.hour = 23;
    if (DayStem(noon) != stem || DayBranch(noon) != branch || DayStem(late) != stem % 10 + 1 ||
        DayBranch(late) != branch % 12 + 1)
      QFAIL(qPrintable(QStringLiteral("day %1-%2-%3").arg(noon.year).arg(noon.month).arg(noon.day)));
    noon = NextDay(noon);
    ++days;
  }
  QCOMPARE(days, 72684);  // 1901-01-01 .. 2099-12-31: 199 years, 49 of them leap years
}

void TestCalendar::rangeEnds_data() {
  QTest::addColumn<QString>("moment");
  QTest::addColumn<bool>("inRange");
  QTest::addColumn<QList<int>>("expected");  // day stem, day branch, hour stem, hour branch

  QTest::newRow("31 Dec 1900, 23:59: outside, already with the signs of 1 Jan 1901")
      << "1900-12-31 23:59" << false << QList{6, 4, 1, 1};
  QTest::newRow("1 Jan 1901, 00:00: the first moment") << "1901-01-01 00:00" << true << QList{6, 4, 1, 1};
  QTest::newRow("31 Dec 2099, 22:59: the last day's own signs") << "2099-12-31 22:59" << true << QList{9, 3, 8, 12};
  QTest::newRow("31 Dec 2099, 23:00: signs of 1 Jan 2100") << "2099-12-31 23:00" << true << QList{10, 4, 9, 1};
  QTest::newRow("31 Dec 2099, 23:59: the last moment") << "2099-12-31 23:59" << true << QList{10, 4, 9, 1};
  QTest::newRow("1 Jan 2100, 00:00: outside") << "2100-01-01 00:00" << false << QList{10, 4, 9, 1};
}

// The signs hold one day past either end, where the 23:00 rule and a solar time that
// crosses midnight lead.
void TestCalendar::rangeEnds() {
  QFETCH(QString, moment);
  QFETCH(bool, inRange);
  QFETCH(QList<int>, expected);
  const Moment m = *ParseMoment(moment.toStdString());
  QCOMPARE(m.year >= kFirstYear && m.year <= kLastYear, inRange);
  QCOMPARE((QList{DayStem(m), DayBranch(m), HourStem(m), HourBranch(m)}), expected);
}

// Hour stems by day stem and double-hour, as the classical table lists them.
void TestCalendar::hourStemTable() {
  constexpr int kTable[5][12] = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2},  {3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4},
      {5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6},  {7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8},
      {9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
  };
  // Walk ten consecutive days from 1 Jan 2001 (stem 1) through all 24 hours of each.
  Moment m{2001, 1, 1, 0, 0, 0};
  for (int day = 0; day < 10; ++day, m = NextDay(m)) {
    for (int hour = 0; hour < 23; ++hour) {  // hour 23 belongs to the next day's stem
      Moment at = m;
      at.hour = hour;
      const Stem dayStem = DayStem(at);
      QCOMPARE(HourStem(at), kTable[(dayStem - 1) % 5][HourBranch(at) - 1]);
    }
  }
}

void TestCalendar::doubleHours_data() {
  QTest::addColumn<int>("hour");
  QTest::addColumn<int>("branch");
  QTest::addColumn<QString>("label");
  QTest::newRow("hour 0") << 0 << 1 << "23:00—1:00";
  QTest::newRow("hour 23") << 23 << 1 << "23:00—1:00";
  QTest::newRow("hour 1") << 1 << 2 << "1:00—3:00";
  QTest::newRow("hour 12") << 12 << 7 << "11:00—13:00";
  QTest::newRow("hour 22") << 22 << 12 << "21:00—23:00";
}

void TestCalendar::doubleHours() {
  QFETCH(int, hour);
  QFETCH(int, branch);
  QFETCH(QString, label);
  QCOMPARE(BranchOfHour(hour), branch);
  QCOMPARE(QString::fromUtf8(DoubleHourLabel(branch)), label);
  QCOMPARE(BranchAfter(12, 1), 1);
  QCOMPARE(BranchAfter(branch, 12), branch);
}

void TestCalendar::parseMoment_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::newRow("ordinary") << "2004-02-29 23:15" << true;
  QTest::newRow("29 Feb in a common year") << "2003-02-29 10:00" << false;
  QTest::newRow("hour 24") << "2004-01-01 24:00" << false;
  QTest::newRow("minute 60") << "2004-01-01 12:60" << false;
  QTest::newRow("month 13") << "2004-13-01 12:00" << false;
  QTest::newRow("day 0") << "2004-01-00 12:00" << false;
  QTest::newRow("no leading zero") << "2004-1-01 12:00" << false;
  QTest::newRow("letters") << "2004-0a-01 12:00" << false;
  QTest::newRow("trailing text") << "2004-01-01 12:00x" << false;
  QTest::newRow("ISO T separator") << "2004-01-01T12:00" << false;
  QTest::newRow("empty") << "" << false;
}

void TestCalendar::parseMoment() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  const auto m = ParseMoment(text.toStdString());
  QCOMPARE(m.has_value(), valid);
  if (valid) QCOMPARE(*m, (Moment{2004, 2, 29, 23, 15, 0}));
}

void TestCalendar::simulatedClock() {
  SimulatedClock stopped({2010, 12, 31, 23, 59, 59}, SimulatedClock::Pace::Stopped);
  QCOMPARE(stopped.now(), (Moment{2010, 12, 31, 23, 59, 59}));
  stopped.set({2004, 2, 29, 0, 0, 0});
  QCOMPARE(stopped.now(), (Moment{2004, 2, 29, 0, 0, 0}));
  // Moving on by a second crosses day, month and year boundaries.
  QCOMPARE(FromWallSeconds(ToWallSeconds({2010, 12, 31, 23, 59, 59}) + 1), (Moment{2011, 1, 1, 0, 0, 0}));
  QCOMPARE(NextDay({2004, 2, 28, 12, 0, 0}), (Moment{2004, 2, 29, 12, 0, 0}));

  SimulatedClock running({2004, 2, 29, 23, 15, 0});
  const Moment now = running.now();
  QVERIFY(ToWallSeconds(now) - ToWallSeconds({2004, 2, 29, 23, 15, 0}) < 60);
}

// The signs of the following double-hours, which every method's outlook reads.
void TestCalendar::dayAdvancesWhenPassingTheLastDoubleHour() {
  // With hour branch 12 already the first following double-hour is the next day's.
  QCOMPARE(SignsAfter({3, 5, 2, 12}, 1), (DoubleHourSigns{4, 6, 3, 1}));
  // From double-hour 1 none of the seven leaves the day.
  for (int k = 1; k <= 7; ++k) QCOMPARE(SignsAfter({3, 5, 1, 1}, k).dayStem, 3);
  // k = 7 leaves the day from branch 6 on, not before.
  QCOMPARE(SignsAfter({3, 5, 6, 5}, 7).dayBranch, 5);
  QCOMPARE(SignsAfter({3, 5, 7, 6}, 7).dayBranch, 6);
  // The signs of a moment are its four signs.
  const Moment m{2004, 2, 29, 23, 15, 0};
  QCOMPARE(SignsOf(m), (DoubleHourSigns{DayStem(m), DayBranch(m), HourStem(m), HourBranch(m)}));
}

QTEST_GUILESS_MAIN(TestCalendar)
#include "test_calendar.moc"
