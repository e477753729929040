#include <QTest>
#include <QTimeZone>

#include "calendar/local_time.h"
#include "calendar/moment.h"

using namespace korvel;

namespace {

Moment MomentWithSeconds(const QString& text) {
  Moment m = *ParseMoment(text.left(16).toStdString());
  m.second = text.mid(17).toInt();
  return m;
}

}  // namespace

class TestLocalTime : public QObject {
  Q_OBJECT

 private slots:
  void clockTimeToInstant_data();
  void clockTimeToInstant();
};

// A clock time the zone repeats is its first occurrence, and one it skips is read with
// the offset before the change, so that it shows later on the clock. The expected values
// come from Python's zoneinfo with fold=0, which reads both so.
void TestLocalTime::clockTimeToInstant_data() {
  QTest::addColumn<QByteArray>("zone");
  QTest::addColumn<QString>("clock");
  QTest::addColumn<QString>("utc");
  QTest::addColumn<QString>("clockAgain");  ///< what the clock shows at that instant
  // clang-format off
  QTest::newRow("New York, leaving daylight saving: the first 1:00 is EDT") << QByteArray("America/New_York") << "2026-11-01 01:00" << "2026-11-01 05:00:00" << "2026-11-01 01:00:00";
  QTest::newRow("New York, 1:59 of that night, still EDT") << QByteArray("America/New_York") << "2026-11-01 01:59" << "2026-11-01 05:59:00" << "2026-11-01 01:59:00";
  QTest::newRow("New York, 2:00 of that night, EST") << QByteArray("America/New_York") << "2026-11-01 02:00" << "2026-11-01 07:00:00" << "2026-11-01 02:00:00";
  QTest::newRow("New York, entering daylight saving: 2:30 is skipped, read as 3:30 EDT") << QByteArray("America/New_York") << "2026-03-08 02:30" << "2026-03-08 07:30:00" << "2026-03-08 03:30:00";
  QTest::newRow("New York, 3:00 after the jump") << QByteArray("America/New_York") << "2026-03-08 03:00" << "2026-03-08 07:00:00" << "2026-03-08 03:00:00";
  QTest::newRow("Chicago, the first 1:00 of 7 November 2027") << QByteArray("America/Chicago") << "2027-11-07 01:00" << "2027-11-07 06:00:00" << "2027-11-07 01:00:00";
  QTest::newRow("London, the first 1:00 of 25 October 2026 is BST") << QByteArray("Europe/London") << "2026-10-25 01:00" << "2026-10-25 00:00:00" << "2026-10-25 01:00:00";
  QTest::newRow("London, 1:30 is skipped on 29 March 2026") << QByteArray("Europe/London") << "2026-03-29 01:30" << "2026-03-29 01:30:00" << "2026-03-29 02:30:00";
  QTest::newRow("Berlin, the first 2:30 of 25 October 2026 is CEST") << QByteArray("Europe/Berlin") << "2026-10-25 02:30" << "2026-10-25 00:30:00" << "2026-10-25 02:30:00";
  QTest::newRow("Berlin, 3:00 of that night") << QByteArray("Europe/Berlin") << "2026-10-25 03:00" << "2026-10-25 02:00:00" << "2026-10-25 03:00:00";
  QTest::newRow("Berlin, 2:30 is skipped on 29 March 2026") << QByteArray("Europe/Berlin") << "2026-03-29 02:30" << "2026-03-29 01:30:00" << "2026-03-29 03:30:00";
  QTest::newRow("Moscow 1919, 4:15 repeated as mean time gives way to UTC+4") << QByteArray("Europe/Moscow") << "1919-07-01 04:15" << "1919-06-30 23:43:41" << "1919-07-01 04:15:00";
  QTest::newRow("Moscow 1919, 23:30 repeated as summer time ends") << QByteArray("Europe/Moscow") << "1919-08-15 23:30" << "1919-08-15 19:30:00" << "1919-08-15 23:30:00";
  QTest::newRow("Moscow 1921, 23:30 repeated") << QByteArray("Europe/Moscow") << "1921-09-30 23:30" << "1921-09-30 19:30:00" << "1921-09-30 23:30:00";
  QTest::newRow("Moscow 1922, 23:30 repeated as UTC+3 gives way to UTC+2") << QByteArray("Europe/Moscow") << "1922-09-30 23:30" << "1922-09-30 20:30:00" << "1922-09-30 23:30:00";
  QTest::newRow("Moscow 1930, 0:30 skipped by decree time") << QByteArray("Europe/Moscow") << "1930-06-21 00:30" << "1930-06-20 22:30:00" << "1930-06-21 01:30:00";
  QTest::newRow("Moscow 2010, the first 2:30 of 31 October") << QByteArray("Europe/Moscow") << "2010-10-31 02:30" << "2010-10-30 22:30:00" << "2010-10-31 02:30:00";
  QTest::newRow("Moscow 2011, 2:30 skipped as UTC+4 begins") << QByteArray("Europe/Moscow") << "2011-03-27 02:30" << "2011-03-26 23:30:00" << "2011-03-27 03:30:00";
  QTest::newRow("Moscow 2014, the first 1:00 of 26 October is UTC+4") << QByteArray("Europe/Moscow") << "2014-10-26 01:00" << "2014-10-25 21:00:00" << "2014-10-26 01:00:00";
  QTest::newRow("Moscow 2014, 1:59 of that night") << QByteArray("Europe/Moscow") << "2014-10-26 01:59" << "2014-10-25 21:59:00" << "2014-10-26 01:59:00";
  QTest::newRow("Moscow 2014, 2:00 of that night is UTC+3") << QByteArray("Europe/Moscow") << "2014-10-26 02:00" << "2014-10-25 23:00:00" << "2014-10-26 02:00:00";
  // clang-format on
}

void TestLocalTime::clockTimeToInstant() {
  QFETCH(QByteArray, zone);
  QFETCH(QString, clock);
  QFETCH(QString, utc);
  QFETCH(QString, clockAgain);
  const QTimeZone timeZone(zone);
  QVERIFY2(timeZone.isValid(), zone.constData());
  const std::int64_t expected = ToWallSeconds(MomentWithSeconds(utc));
  // Windows keeps few of a zone's old rules (Moscow's mean time of 1919, its changes of
  // 1922 and 1930); where the system's own data has the clock show otherwise, there is
  // nothing to read by.
  if (LocalMomentAt(expected, timeZone) != MomentWithSeconds(clockAgain))
    QSKIP("the system's time zone data does not hold this change of offset");
  const std::int64_t instant = UtcSecondsOf(*ParseMoment(clock.toStdString()), timeZone);
  QCOMPARE(instant, expected);
  QCOMPARE(LocalMomentAt(instant, timeZone), MomentWithSeconds(clockAgain));
}

QTEST_GUILESS_MAIN(TestLocalTime)
#include "test_local_time.moc"
