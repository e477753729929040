#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "calendar/clock.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_clock.h"
#include "calendar/double_hour_times.h"
#include "calendar/equation_of_time.h"
#include "calendar/local_time.h"
#include "calendar/longitude.h"
#include "calendar/moment.h"
#include "calendar/solar_clock.h"
#include "calendar/solar_time.h"

using namespace korvel;

namespace {

// The expected values below come from the apparent sun of the VSOP87 theory with IAU
// nutation (PyEphem 4.1), which gives Meeus's worked example of 13 Oct 1992 to 0.2 s.
constexpr int kToleranceSeconds = 5;

Moment MomentWithSeconds(const QString& text) {
  Moment m = *ParseMoment(text.left(16).toStdString());
  m.second = text.mid(17).toInt();
  return m;
}

QString Describe(const Moment& m) {
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute, m.second);
}

}  // namespace

class TestSolarTime : public QObject {
  Q_OBJECT

 private slots:
  void doubleHourOnClock_data();
  void doubleHourOnClock();
  void doubleHourTimes_data();
  void doubleHourTimes();
  void equationOfTime_data();
  void equationOfTime();
  void solarTime_data();
  void solarTime();
  void clockOfAnInstant_data();
  void clockOfAnInstant();
  void systemClockShowsItsZone();
  void solarClockGivesBothReadings();
  void longitude_data();
  void longitude();
};

void TestSolarTime::equationOfTime_data() {
  QTest::addColumn<QString>("utc");
  QTest::addColumn<double>("seconds");  // apparent minus mean solar time

  QTest::newRow("11 Feb 1901: the winter minimum") << "1901-02-11 12:00" << -867.1;
  QTest::newRow("3 Nov 1921: the autumn maximum") << "1921-11-03 12:00" << 980.2;
  QTest::newRow("13 Oct 1992: Meeus's worked example, 13 min 42.6 s") << "1992-10-13 00:00" << 822.6;
  QTest::newRow("15 Apr 2000: near zero") << "2000-04-15 12:00" << 2.8;
  QTest::newRow("26 Jul 2050: the summer minimum") << "2050-07-26 12:00" << -397.1;
  QTest::newRow("2 Nov 2087: the autumn maximum") << "2087-11-02 17:00" << 988.3;
  QTest::newRow("14 May 2099: the spring maximum") << "2099-05-14 00:00" << 212.4;
  QTest::newRow("31 Dec 2099, 23:59: the end of the range") << "2099-12-31 23:59" << -190.9;
}

void TestSolarTime::equationOfTime() {
  QFETCH(QString, utc);
  QFETCH(double, seconds);
  // The wall seconds of a UTC moment are the seconds since the epoch.
  const double computed = EquationOfTimeSeconds(ToWallSeconds(*ParseMoment(utc.toStdString())));
  QVERIFY2(std::abs(computed - seconds) <= kToleranceSeconds, qPrintable(QString::number(computed)));
}

// The zones are named by their IANA ids, which Qt reads from the zone database on Linux
// and maps to the system's own zones on Windows. Windows records a zone's rules only from
// some year on and reads every earlier year by the first it records, so each row is a
// moment whose offset both systems agree on. (Moscow kept its mean solar time in 1901 by
// the database but UTC+3 by Windows; the row of 1901 is in a zone of UTC+3 at Moscow's
// longitude instead.) Qt's table of Windows zones knows India by its older id only.
void TestSolarTime::solarTime_data() {
  QTest::addColumn<QString>("zone");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<QString>("clock");
  QTest::addColumn<QString>("solar");
  QTest::addColumn<int>("dayStem");  // of the solar moment

  const QString moscow = "Europe/Moscow";
  const QString newYork = "America/New_York";
  const QString sydney = "Australia/Sydney";
  QTest::newRow("Moscow, noon: half an hour behind the clock") << moscow << 37.62 << "2024-06-15 12:00"
                                                               << "2024-06-15 11:29:53" << 7;
  QTest::newRow("Moscow, 23:10: still 22:39, the day before the clock's sexagenary day")
      << moscow << 37.62 << "2024-06-15 23:10"
      << "2024-06-15 22:39:47" << 7;
  QTest::newRow("Moscow, July 2012: UTC+4, the zone's rule of that year") << moscow << 37.62 << "2012-07-01 12:00"
                                                                          << "2012-07-01 10:26:34" << 10;
  QTest::newRow("Novosibirsk, February noon: another double-hour") << "Asia/Novosibirsk" << 82.93 << "2024-02-11 12:00"
                                                                   << "2024-02-11 10:17:32" << 2;
  QTest::newRow("New York, July noon under daylight saving, west") << newYork << -74.01 << "2024-07-04 12:00"
                                                                   << "2024-07-04 10:59:24" << 6;
  QTest::newRow("New York, January noon, standard time") << newYork << -74.01 << "2024-01-15 12:00"
                                                         << "2024-01-15 11:54:39" << 5;
  QTest::newRow("New York, January 1955, standard time before 1970") << newYork << -74.01 << "1955-01-15 12:00"
                                                                     << "1955-01-15 11:54:36" << 3;
  QTest::newRow("New York, July 1960, daylight saving before 1970") << newYork << -74.01 << "1960-07-04 12:00"
                                                                    << "1960-07-04 10:59:37" << 10;
  QTest::newRow("New York, July 2050, daylight saving after 2038") << newYork << -74.01 << "2050-07-04 12:00"
                                                                   << "2050-07-04 10:59:23" << 2;
  QTest::newRow("Sydney, January noon: southern daylight saving") << sydney << 151.21 << "2024-01-20 12:00"
                                                                  << "2024-01-20 10:54:07" << 10;
  QTest::newRow("Sydney, January 2060: southern daylight saving after 2038") << sydney << 151.21 << "2060-01-20 12:00"
                                                                             << "2060-01-20 10:54:08" << 9;
  QTest::newRow("Tokyo, November 1965") << "Asia/Tokyo" << 139.69 << "1965-11-03 12:00"
                                        << "1965-11-03 12:35:09" << 8;
  QTest::newRow("Madrid, 00:30 under daylight saving: the previous date, another day stem")
      << "Europe/Madrid" << -3.70 << "2024-07-01 00:30"
      << "2024-06-30 22:11:19" << 2;
  QTest::newRow("Kolkata, 23:45, a half-hour zone: the next date") << "Asia/Calcutta" << 88.36 << "2024-11-03 23:45"
                                                                   << "2024-11-04 00:24:53" << 9;
  QTest::newRow("UTC+3 at Moscow's longitude, 1 Jan 1901, 00:10: back in 1900")
      << "Etc/GMT-3" << 37.62 << "1901-01-01 00:10"
      << "1900-12-31 23:37:12" << 6;
  QTest::newRow("180 degrees east, 31 Dec 2099, 23:30: on into 2100") << "Etc/GMT-11" << 180.0 << "2099-12-31 23:30"
                                                                      << "2100-01-01 00:27:03" << 10;
  QTest::newRow("180 degrees west") << "Etc/GMT+12" << -180.0 << "1950-05-05 05:05"
                                    << "1950-05-05 05:08:21" << 7;
}

void TestSolarTime::solarTime() {
  QFETCH(QString, zone);
  QFETCH(double, longitude);
  QFETCH(QString, clock);
  QFETCH(QString, solar);
  QFETCH(int, dayStem);
  const QTimeZone timeZone(zone.toUtf8());
  QVERIFY2(timeZone.isValid(), qPrintable(zone));
  const Moment computed = SolarTime(*ParseMoment(clock.toStdString()), longitude, timeZone);
  const Moment expected = MomentWithSeconds(solar);
  QVERIFY2(std::abs(ToWallSeconds(computed) - ToWallSeconds(expected)) <= kToleranceSeconds,
           qPrintable(Describe(computed)));
  QCOMPARE(DayStem(computed), dayStem);
}

// What the clock shows at an instant, in the zone's rules of that year, before 1970 and
// after 2038 as well.
void TestSolarTime::clockOfAnInstant_data() {
  QTest::addColumn<QString>("zone");
  QTest::addColumn<QString>("utc");
  QTest::addColumn<QString>("clock");
  QTest::newRow("Moscow, July 2012, UTC+4") << "Europe/Moscow"
                                            << "2012-07-01 08:00"
                                            << "2012-07-01 12:00";
  QTest::newRow("Moscow, July 2024, UTC+3") << "Europe/Moscow"
                                            << "2024-07-01 09:00"
                                            << "2024-07-01 12:00";
  QTest::newRow("New York, July 1960, daylight saving") << "America/New_York"
                                                        << "1960-07-04 16:00"
                                                        << "1960-07-04 12:00";
  QTest::newRow("New York, January 2070, standard time, the day before") << "America/New_York"
                                                                         << "2070-01-15 03:00"
                                                                         << "2070-01-14 22:00";
  QTest::newRow("Kolkata, half an hour") << "Asia/Calcutta"
                                         << "1999-12-31 18:30"
                                         << "2000-01-01 00:00";
}

void TestSolarTime::clockOfAnInstant() {
  QFETCH(QString, zone);
  QFETCH(QString, utc);
  QFETCH(QString, clock);
  const QTimeZone timeZone(zone.toUtf8());
  const Moment local = *ParseMoment(clock.toStdString());
  const std::int64_t instant = ToWallSeconds(*ParseMoment(utc.toStdString()));
  QCOMPARE(LocalMomentAt(instant, timeZone), local);
  QCOMPARE(UtcSecondsOf(local, timeZone), instant);
}

// The computer's clock shows its zone's time: Tokyo's is nine hours ahead of UTC's.
void TestSolarTime::systemClockShowsItsZone() {
  const SystemClock tokyo(QTimeZone("Asia/Tokyo"));
  const SystemClock utc(QTimeZone::utc());
  const std::int64_t ahead = ToWallSeconds(tokyo.now()) - ToWallSeconds(utc.now());
  QVERIFY2(std::abs(ahead - 9 * 3600) <= 1, qPrintable(QString::number(ahead)));
}

void TestSolarTime::solarClockGivesBothReadings() {
  const QTimeZone madrid("Europe/Madrid");
  SimulatedClock clock({2024, 7, 1, 0, 30, 0}, SimulatedClock::Pace::Stopped);
  const SolarClock solar(clock, -3.70, madrid);

  const SolarClock::Reading reading = solar.read();
  QCOMPARE(reading.clock, (Moment{2024, 7, 1, 0, 30, 0}));
  QCOMPARE(reading.solar, SolarTime(reading.clock, -3.70, madrid));
  QCOMPARE(solar.now(), reading.solar);
  // The clock's day and the sun's are not the same sexagenary day.
  QCOMPARE(DayStem(reading.clock), 3);
  QCOMPARE(DayStem(solar.now()), 2);

  // The solar clock follows the clock it wraps.
  clock.set({2024, 7, 1, 12, 0, 0});
  QCOMPARE(solar.read().clock, (Moment{2024, 7, 1, 12, 0, 0}));
  QCOMPARE(solar.now(), SolarTime({2024, 7, 1, 12, 0, 0}, -3.70, madrid));
}

void TestSolarTime::longitude_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<std::optional<double>>("degrees");
  const std::optional<double> none;

  QTest::newRow("decimal dot") << "37.62" << std::optional(37.62);
  QTest::newRow("decimal comma") << "37,62" << std::optional(37.62);
  QTest::newRow("west, negative") << "-74.01" << std::optional(-74.01);
  QTest::newRow("west with a comma") << "-0,5" << std::optional(-0.5);
  QTest::newRow("plus sign") << "+30.32" << std::optional(30.32);
  QTest::newRow("whole degrees") << "131" << std::optional(131.0);
  QTest::newRow("zero") << "0" << std::optional(0.0);
  QTest::newRow("180 east") << "180" << std::optional(180.0);
  QTest::newRow("180 west") << "-180.0" << std::optional(-180.0);

  QTest::newRow("empty") << "" << none;
  QTest::newRow("sign alone") << "-" << none;
  QTest::newRow("two signs") << "--5" << none;
  QTest::newRow("word") << "Moscow" << none;
  QTest::newRow("trailing junk") << "37.62E" << none;
  QTest::newRow("leading space") << " 37.62" << none;
  QTest::newRow("trailing space") << "37.62 " << none;
  QTest::newRow("nothing after the decimal sign") << "37." << none;
  QTest::newRow("nothing before the decimal sign") << ".5" << none;
  QTest::newRow("two decimal signs") << "37.6.2" << none;
  QTest::newRow("dot and comma") << "37,6.2" << none;
  QTest::newRow("exponent") << "1e2" << none;
  QTest::newRow("hexadecimal") << "0x1A" << none;
  QTest::newRow("NaN") << "nan" << none;
  QTest::newRow("infinity") << "inf" << none;
  QTest::newRow("negative infinity") << "-inf" << none;
  QTest::newRow("just past 180 east") << "180.000001" << none;
  QTest::newRow("past 180 west") << "-181" << none;
  QTest::newRow("too large for a double") << "1" + QString(400, '0') << none;
  QTest::newRow("full-width digits") << "３７" << none;
}

void TestSolarTime::longitude() {
  QFETCH(QString, text);
  QFETCH(std::optional<double>, degrees);
  const std::optional<double> parsed = ParseLongitude(text.toStdString());
  QCOMPARE(parsed.has_value(), degrees.has_value());
  if (parsed) QCOMPARE(*parsed, *degrees);
}

// A listed double-hour on the clock: by the sundial, the clock times at which solar time
// reaches its ends (two hours to a second: the equation of time moves on meanwhile); by
// the clock itself, its own ends, only an hour apart on the night daylight saving begins.
void TestSolarTime::doubleHourOnClock_data() {
  QTest::addColumn<QByteArray>("zone");
  QTest::addColumn<QString>("date");
  QTest::addColumn<int>("branch");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<QString>("label");
  QTest::addColumn<qint64>("seconds");
  const double byClock = std::nan("");
  QTest::newRow("Moscow by the clock, 23:00 listed under its day")
      << QByteArray("Europe/Moscow") << "2004-03-02" << 1 << byClock << "23:00—1:00" << qint64{7200};
  QTest::newRow("Moscow by the sun, 1 March")
      << QByteArray("Europe/Moscow") << "2004-03-01" << 5 << 37.62 << "7:42—9:42" << qint64{7200};
  QTest::newRow("New York by the sun, November")
      << QByteArray("America/New_York") << "2021-11-03" << 7 << -74.01 << "11:40—13:40" << qint64{7200};
  QTest::newRow("daylight saving begins: an hour short")
      << QByteArray("America/New_York") << "2021-03-14" << 2 << byClock << "1:00—3:00" << qint64{3600};
  QTest::newRow("New York leaves daylight saving: from the first 1:00, three hours")
      << QByteArray("America/New_York") << "2026-11-01" << 2 << byClock << "1:00—3:00" << qint64{10800};
  QTest::newRow("Chicago leaves daylight saving: three hours")
      << QByteArray("America/Chicago") << "2027-11-07" << 2 << byClock << "1:00—3:00" << qint64{10800};
  QTest::newRow("London leaves summer time: three hours")
      << QByteArray("Europe/London") << "2026-10-25" << 2 << byClock << "1:00—3:00" << qint64{10800};
  QTest::newRow("Berlin leaves summer time at 3:00: three hours up to it")
      << QByteArray("Europe/Berlin") << "2026-10-25" << 2 << byClock << "1:00—3:00" << qint64{10800};
  QTest::newRow("Berlin, the double-hour after the change: two hours")
      << QByteArray("Europe/Berlin") << "2026-10-25" << 3 << byClock << "3:00—5:00" << qint64{7200};
}

void TestSolarTime::doubleHourOnClock() {
  QFETCH(QByteArray, zone);
  QFETCH(QString, date);
  QFETCH(int, branch);
  QFETCH(double, longitude);
  QFETCH(QString, label);
  QFETCH(qint64, seconds);
  const QTimeZone timeZone(zone);
  QVERIFY2(timeZone.isValid(), zone.constData());
  const Moment day = *ParseMoment((date + " 00:00").toStdString());
  const std::optional<double> east = std::isnan(longitude) ? std::nullopt : std::optional(longitude);
  const ClockInterval interval = DoubleHourOnClock(day.year, day.month, day.day, branch, east, timeZone);
  QCOMPARE(QString::fromStdString(ClockIntervalLabel(interval)), label);
  QVERIFY(std::llabs(interval.utcEnd - interval.utcStart - seconds) <= 1);
  QCOMPARE(UtcSecondsOf(interval.start, timeZone), interval.utcStart);
  const Moment start = DoubleHourStart(day.year, day.month, day.day, branch);
  if (east) QVERIFY(std::llabs(ToWallSeconds(SolarTime(interval.start, *east, timeZone)) - ToWallSeconds(start)) <= 1);
}

// The windows' times: without a longitude the labels themselves; with one, the clock in
// Moscow runs about half an hour ahead of the sun, by half a minute more in the evening
// as the equation of time falls at the end of December; after midnight the double-hour
// is the one that began at 23:00 the day before.
void TestSolarTime::doubleHourTimes_data() {
  QTest::addColumn<QString>("moment");  ///< in the time the signs follow
  QTest::addColumn<int>("k");
  QTest::addColumn<double>("longitude");
  QTest::addColumn<QString>("time");
  const double byClock = std::nan("");
  QTest::newRow("the label without a longitude") << "2026-12-25 05:00" << 0 << byClock << "5:00—7:00";
  QTest::newRow("the next, without a longitude") << "2026-12-25 05:00" << 1 << byClock << "7:00—9:00";
  QTest::newRow("Moscow, 25 Dec 2026: 5:00—7:00 by the sun") << "2026-12-25 05:00" << 0 << 37.62 << "5:29—7:29";
  QTest::newRow("the one after it") << "2026-12-25 05:00" << 1 << 37.62 << "7:29—9:29";
  QTest::newRow("after midnight, the double-hour of 23:00") << "2026-12-26 00:30" << 0 << 37.62 << "23:30—1:30";
  QTest::newRow("from 21:00 the next is 23:00") << "2026-12-25 22:10" << 1 << 37.62 << "23:30—1:30";
}

void TestSolarTime::doubleHourTimes() {
  QFETCH(QString, moment);
  QFETCH(int, k);
  QFETCH(double, longitude);
  QFETCH(QString, time);
  const DoubleHourTimes times(std::isnan(longitude) ? std::nullopt : std::optional(longitude),
                              QTimeZone("Europe/Moscow"));
  QCOMPARE(QString::fromStdString(times.after(*ParseMoment(moment.toStdString()), k)), time);
}

QTEST_GUILESS_MAIN(TestSolarTime)
#include "test_solar_time.moc"
