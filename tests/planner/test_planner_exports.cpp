// The planner's files read back by programs of their own: the iCalendar by Python's
// icalendar, the CSV by Python's csv, the PDFs by pdftotext; and the ten-day report
// printed to PDF on A4, and its text with tabs.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimeZone>

#include "app/method_registry.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "calendar/moment.h"
#include "files/user_error.h"
#include "output/page_printer.h"
#include "output/tabbed_text.h"
#include "planner/csv_table.h"
#include "planner/icalendar.h"
#include "planner/planner_document.h"
#include "text/utf8.h"
#include "ziwu/report_document.h"

using namespace korvel;

namespace {

// Moscow, without daylight saving since 2011 and in March 2004 still on standard time,
// three hours ahead of UTC.
constexpr char kMoscow[] = "Europe/Moscow";
constexpr double kMoscowLongitude = 37.62;
constexpr std::int64_t kStamp = 1078131600;  // 2004-03-01 09:00 UTC

PlannerResult Houxi(int days, std::optional<double> longitude) {
  PlannerQuery query{
      .keys = {"Houxi"}, .year = 2004, .month = 3, .day = 1, .days = days, .methods = AllPlannerMethods()};
  return Plan(query, DoubleHourTimes(longitude, QTimeZone(kMoscow)));
}

// Debian's python3, whose modules Debian's packages install; another one found first on
// the path (a pyenv) would not have them.
QString Python3() {
  const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
  return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

// Runs a Python script on a file; empty when Python or the module is missing, which the
// caller skips with its reason.
std::optional<QString> Python(const QString& module, const QString& script, const QString& file) {
  const QString python3 = Python3();
  if (python3.isEmpty()) return std::nullopt;
  QProcess probe;
  probe.start(python3, {QStringLiteral("-c"), QStringLiteral("import ") + module});
  if (!probe.waitForFinished() || probe.exitCode() != 0) return std::nullopt;
  QProcess python;
  python.start(python3, {QStringLiteral("-c"), script, file});
  python.waitForFinished();
  if (python.exitCode() != 0) qWarning("%s", python.readAllStandardError().constData());
  return QString::fromUtf8(python.readAllStandardOutput());
}

// The text of each page of a PDF, in the columns of the page or in reading order;
// empty without pdftotext.
enum class Columns { Kept, Read };
std::optional<QStringList> PdfPages(const QString& pdf, Columns columns = Columns::Kept) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
  QProcess process;
  QStringList arguments{pdf, QStringLiteral("-")};
  if (columns == Columns::Kept) arguments.prepend(QStringLiteral("-layout"));
  process.start(QStringLiteral("pdftotext"), arguments);
  process.waitForFinished();
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QString PageSize(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {pdf});
  process.waitForFinished();
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Page size:\\s+(.*)"))
                                            .match(QString::fromUtf8(process.readAllStandardOutput()));
  return match.captured(1).trimmed();
}

const QString kReadCalendar = QStringLiteral(R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
print(calendar['PRODID'], calendar['VERSION'])
for event in calendar.walk('VEVENT'):
    start, end = event.decoded('DTSTART'), event.decoded('DTEND')
    print('|'.join([str(event['UID']), start.isoformat(), end.isoformat(), str(event['SUMMARY']),
                    str(event['DESCRIPTION']).replace('\n', '/'), event.decoded('DTSTAMP').isoformat()]))
)");

const QString kReadCsv = QStringLiteral(R"(
import sys, csv
for row in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')):
    print('|'.join(row))
)");

// The first opening of Хоу-си on 1 March 2004, with a role of the test's choosing.
OpeningRow HouxiRowWithRole(const QString& role) {
  OpeningRow row = Houxi(1, std::nullopt).rows.front();
  row.role = role.toStdString();
  return row;
}

// The first content line of a property as the file holds it, folds undone and nothing
// unescaped.
QString RawProperty(const std::string& ics, const QString& name) {
  const QString unfolded = QString::fromStdString(ics).replace(QStringLiteral("\r\n "), QString());
  for (const QString& line : unfolded.split(QStringLiteral("\r\n")))
    if (line.startsWith(name + u':')) return line;
  return {};
}

// To the nearest minute, as the calendar has the instants.
QString IsoUtc(std::int64_t utc) {
  const Moment m = FromWallSeconds(utc + 30);
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d:00+00:00", m.year, m.month, m.day, m.hour, m.minute);
}

}  // namespace

Q_DECLARE_METATYPE(korvel::Moment)

class TestPlannerExports : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void calendarReadBack_data();
  void calendarReadBack();
  void calendarLines();
  void eventTitles_data();
  void eventTitles();
  void fallBackNight_data();
  void fallBackNight();
  void calendarEscapes_data();
  void calendarEscapes();
  void csvReadBack();
  void csvFields_data();
  void csvFields();
  void clockDates();
  void plannerPdf();
  void pdfRowsClosedAtPageEnd();
  void plannerRtf();
  void nothingOpens();
  void reportPrintsWholeRows();
  void titlesAndHeadings_data();
  void titlesAndHeadings();
  void reportTextHasTabs();
  void stopAtLastYear_data();
  void stopAtLastYear();
  void unwritableFile();

 private:
  QTemporaryDir dir_;
};

void TestPlannerExports::initTestCase() { QVERIFY(dir_.isValid()); }

void TestPlannerExports::calendarReadBack_data() {
  QTest::addColumn<bool>("solar");
  QTest::newRow("by the clock") << false;
  QTest::newRow("by the sun at Moscow") << true;
}

// Every opening is one event, at its own instants in UTC, with its point and method,
// role and double-hour; a second export gives the same UIDs.
void TestPlannerExports::calendarReadBack() {
  QFETCH(bool, solar);
  const PlannerResult result = Houxi(10, solar ? std::optional(kMoscowLongitude) : std::nullopt);
  QVERIFY(result.rows.size() > 10);
  const QString file = dir_.filePath(QStringLiteral("houxi.ics"));
  SavePlanner(result, SavedFormat::Ics, file, kStamp);
  const auto read = Python(QStringLiteral("icalendar"), kReadCalendar, file);
  if (!read) QSKIP("python3 with its icalendar module (Debian's python3-icalendar) is not installed");
  QStringList lines = read->split(u'\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.takeFirst(), QStringLiteral("-//Lomeran//Когда открыта точка 1.0//RU 2.0"));
  QCOMPARE(lines.size(), static_cast<qsizetype>(result.rows.size()));
  QSet<QString> uids;
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    const OpeningRow& row = result.rows[i];
    const QStringList fields = lines[static_cast<qsizetype>(i)].split(u'|');
    QCOMPARE(fields.size(), 6);
    uids.insert(fields[0]);
    QCOMPARE(fields[1], IsoUtc(row.interval.utcStart));
    QCOMPARE(fields[2], IsoUtc(row.interval.utcEnd));
    QVERIFY2(fields[3].startsWith(QStringLiteral("Хоу-си (IG.3)")), qPrintable(fields[3]));
    QVERIFY2(fields[3].endsWith(QStringLiteral(" — ") + Utf8(row.method)), qPrintable(fields[3]));
    QVERIFY2(fields[4].startsWith(QStringLiteral("Роль: ") + Utf8(row.role) + u'/'), qPrintable(fields[4]));
    QVERIFY(fields[4].contains(QStringLiteral("/По часам: ") + Utf8(solar ? row.clock : row.label)));
    QCOMPARE(fields[4].contains(QStringLiteral("/По солнцу: ") + Utf8(row.label)), solar);
    QCOMPARE(fields[5], IsoUtc(kStamp));
  }
  QCOMPARE(uids.size(), static_cast<qsizetype>(result.rows.size()));
  // By the clock in Moscow, the first opening's double-hour 1:00—3:00 is 22:00—0:00 UTC.
  if (!solar) QCOMPARE(IsoUtc(result.rows.front().interval.utcStart).mid(11, 5), QStringLiteral("22:00"));
  // Exported again later, over a longer period: the same openings keep their UIDs.
  const std::string again = ICalendarOf(Houxi(20, std::nullopt).rows, kStamp + 3600);
  for (const QString& uid : uids)
    QVERIFY(QString::fromStdString(again).contains(QStringLiteral("UID:") + uid + "\r\n"));
}

// On the night a zone leaves daylight saving, the double-hour 1:00—3:00 of its clock
// begins at the first 1:00 and lasts three hours, in the file as on the clock.
void TestPlannerExports::fallBackNight_data() {
  QTest::addColumn<QByteArray>("zone");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("end");
  QTest::addColumn<QString>("csvStart");
  QTest::addColumn<QString>("csvEnd");
  QTest::newRow("New York, 1 November 2026") << QByteArray("America/New_York") << "2026-11-01"
                                             << "Houxi"
                                             << "20261101T050000Z"
                                             << "20261101T080000Z"
                                             << "2026-11-01T01:00-04:00"
                                             << "2026-11-01T03:00-05:00";
  QTest::newRow("Chicago, 7 November 2027") << QByteArray("America/Chicago") << "2027-11-07"
                                            << "LieQue"
                                            << "20271107T060000Z"
                                            << "20271107T090000Z"
                                            << "2027-11-07T01:00-05:00"
                                            << "2027-11-07T03:00-06:00";
  QTest::newRow("London, 25 October 2026") << QByteArray("Europe/London") << "2026-10-25"
                                           << "Houxi"
                                           << "20261025T000000Z"
                                           << "20261025T030000Z"
                                           << "2026-10-25T01:00+01:00"
                                           << "2026-10-25T03:00+00:00";
}

void TestPlannerExports::fallBackNight() {
  QFETCH(QByteArray, zone);
  QFETCH(QString, date);
  QFETCH(QString, key);
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFETCH(QString, csvStart);
  QFETCH(QString, csvEnd);
  const Moment day = *ParseMoment((date + " 00:00").toStdString());
  const std::string pointKey = key.toStdString();
  const PlannerQuery query{.keys = {pointKey},
                           .year = day.year,
                           .month = day.month,
                           .day = day.day,
                           .days = 1,
                           .methods = AllPlannerMethods()};
  const PlannerResult result = Plan(query, DoubleHourTimes(std::nullopt, QTimeZone(zone)));
  QVERIFY(!result.rows.empty());
  QCOMPARE(result.rows.front().opening.branch, 2);
  const QString ics = QString::fromStdString(ICalendarOf(result.rows, kStamp));
  const QString event = ics.section(QStringLiteral("BEGIN:VEVENT"), 1, 1);
  QVERIFY2(event.contains(QStringLiteral("DTSTART:") + start + QStringLiteral("\r\n")), qPrintable(event));
  QVERIFY2(event.contains(QStringLiteral("DTEND:") + end + QStringLiteral("\r\n")), qPrintable(event));
  // The spreadsheet tells the two 1:00 of the night apart by their offsets.
  const QString csv = QString::fromStdString(CsvOf(result.rows));
  QVERIFY2(csv.contains(QStringLiteral(",") + csvStart + u',' + csvEnd + u','), qPrintable(csv.left(400)));
}

// The title says how the point takes part: open, passing with the open point, or the
// partner of the open confluent point, with the partner's name.
void TestPlannerExports::eventTitles_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("title");
  QTest::newRow("the partner of the open confluent point") << "ShenMai"
                                                           << "Шэнь-май (V.62) в паре с Хоу-си — Священная черепаха";
  QTest::newRow("the open confluent point with its partner")
      << "Houxi"
      << "Хоу-си (IG.3) открыта, в паре с Шэнь-май — Священная черепаха";
  QTest::newRow("a point that passes with the open one") << "Taixi"
                                                         << "Тай-си (R.3) проходит с Шэнь-мэнь — Цзы-У";
  QTest::newRow("a point of the branches' method") << "Zusanli"
                                                   << "Цзу-сань-ли (E.36), собственная точка — Цзы-У по ветвям";
}

void TestPlannerExports::eventTitles() {
  QFETCH(QString, key);
  QFETCH(QString, title);
  const std::string pointKey = key.toStdString();
  const PlannerQuery query{
      .keys = {pointKey}, .year = 2004, .month = 3, .day = 1, .days = 10, .methods = AllPlannerMethods()};
  const std::string ics = ICalendarOf(Plan(query, DoubleHourTimes()).rows, kStamp);
  const QString unfolded = QString::fromStdString(ics).remove(QStringLiteral("\r\n "));
  QVERIFY2(unfolded.contains(QStringLiteral("SUMMARY:") + QString(title).replace(u',', QStringLiteral("\\,")) +
                             QStringLiteral("\r\n")),
           qPrintable(unfolded.left(3000)));
}

// CRLF after every line, none longer than 75 octets, no UTF-8 character cut by a fold.
void TestPlannerExports::calendarLines() {
  const std::string ics = ICalendarOf(Houxi(3, kMoscowLongitude).rows, kStamp);
  QVERIFY(ics.ends_with("END:VCALENDAR\r\n"));
  std::size_t start = 0;
  bool folded = false;
  while (start < ics.size()) {
    const std::size_t end = ics.find("\r\n", start);
    QVERIFY(end != std::string::npos);
    const std::string line = ics.substr(start, end - start);
    QVERIFY2(line.size() <= 75, line.c_str());
    QVERIFY(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
    QVERIFY(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toUtf8().toStdString() == line);
    folded = folded || line.starts_with(' ');
    start = end + 2;
  }
  QVERIFY(folded);
}

// The text as the file holds it: a calendar reader would take a bare comma as well, so
// only the raw line shows that the backslash, ';' and ',' are escaped and a line break
// written as "\n". The date of every row holds a comma.
void TestPlannerExports::calendarEscapes_data() {
  QTest::addColumn<QString>("role");
  QTest::addColumn<QString>("escaped");
  QTest::newRow("as the planner words it") << "открыта"
                                           << "открыта";
  QTest::newRow("comma") << "проходит с Шэнь-мэнь (C.7), в паре"
                         << "проходит с Шэнь-мэнь (C.7)\\, в паре";
  QTest::newRow("semicolon") << "открыта; в паре"
                             << "открыта\\; в паре";
  QTest::newRow("backslash") << "открыта \\ в паре"
                             << "открыта \\\\ в паре";
  QTest::newRow("line break") << "открыта\nв паре"
                              << "открыта\\nв паре";
}

void TestPlannerExports::calendarEscapes() {
  QFETCH(QString, role);
  QFETCH(QString, escaped);
  const OpeningRow row = HouxiRowWithRole(role);
  const std::string ics = ICalendarOf({row}, kStamp);
  QCOMPARE(
      RawProperty(ics, QStringLiteral("DESCRIPTION")),
      QStringLiteral("DESCRIPTION:Роль: %1\\nДата: 01.03.2004\\, пн\\nПо часам: %2").arg(escaped, Utf8(row.label)));
  QCOMPARE(RawProperty(ics, QStringLiteral("SUMMARY")),
           QStringLiteral("SUMMARY:Хоу-си (IG.3) в паре с Шэнь-май — ") + Utf8(row.method));
}

void TestPlannerExports::csvReadBack() {
  const PlannerResult result = Houxi(5, kMoscowLongitude);
  const QString file = dir_.filePath(QStringLiteral("houxi.csv"));
  SavePlanner(result, SavedFormat::Csv, file, kStamp);
  const auto read = Python(QStringLiteral("csv"), kReadCsv, file);
  if (!read) QSKIP("python3 is not installed");
  const QStringList lines = read->split(u'\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.first(), QStringLiteral("Дата|Начало|Конец|Время|Часы|Метод|Роль|Точка"));
  QCOMPARE(lines.size(), static_cast<qsizetype>(result.rows.size()) + 1);
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    const OpeningRow& row = result.rows[i];
    const QStringList fields = lines[static_cast<qsizetype>(i) + 1].split(u'|');
    QCOMPARE(fields.size(), 8);
    QCOMPARE(fields[3], Utf8(row.label));
    QCOMPARE(fields[4], Utf8(row.clock));
    QCOMPARE(fields[5], Utf8(row.method));
    QCOMPARE(fields[6], Utf8(row.role));  // roles hold commas: quoted, and read back whole
    QCOMPARE(fields[7], QStringLiteral("Хоу-си (IG.3)"));
    QCOMPARE(fields[1].mid(11, 5), Utf8(row.clock).section(u'—', 0, 0).rightJustified(5, u'0'));
    // Moscow in March 2004 was three hours ahead of UTC.
    QVERIFY2(fields[1].endsWith(QStringLiteral("+03:00")) && fields[2].endsWith(QStringLiteral("+03:00")),
             qPrintable(fields[1]));
  }
}

// The records as the file holds them: Python's reader also takes bare line feeds and a
// stray quote. A field with a comma, a quote or a line break is quoted, its quotes doubled.
void TestPlannerExports::csvFields_data() {
  QTest::addColumn<QString>("role");
  QTest::addColumn<QString>("field");
  QTest::newRow("plain") << "открыта"
                         << "открыта";
  QTest::newRow("comma") << "проходит с Шэнь-мэнь (C.7), в паре"
                         << "\"проходит с Шэнь-мэнь (C.7), в паре\"";
  QTest::newRow("quotes") << "открыта \"в паре\""
                          << "\"открыта \"\"в паре\"\"\"";
  QTest::newRow("line break") << "открыта\nв паре"
                              << "\"открыта\nв паре\"";
  QTest::newRow("carriage return") << "открыта\rв паре"
                                   << "\"открыта\rв паре\"";
}

void TestPlannerExports::csvFields() {
  QFETCH(QString, role);
  QFETCH(QString, field);
  const OpeningRow row = HouxiRowWithRole(role);
  const std::string csv = CsvOf({row});
  QCOMPARE(QByteArray::fromStdString(csv),
           QStringLiteral("\uFEFFДата,Начало,Конец,Время,Часы,Метод,Роль,Точка\r\n"
                          "2004-03-01,2004-03-01T01:00+03:00,2004-03-01T03:00+03:00,1:00—3:00,,%1,%2,Хоу-си (IG.3)\r\n")
               .arg(Utf8(row.method), field)
               .toUtf8());
}

// In Shanghai at 87.6° E the clock runs 2 h 22 min ahead of the sun: the double-hour
// 23:00—1:00 listed under 1 March by the sun is 1:22—3:22 on 2 March by the clock. Every
// row is dated by its clock start, says the sun's date where that differs, and the
// calendar's description dates it so too.
void TestPlannerExports::clockDates() {
  const PlannerQuery query{
      .keys = {"Zulinqi"}, .year = 2026, .month = 3, .day = 1, .days = 2, .methods = AllPlannerMethods()};
  const PlannerResult result = Plan(query, DoubleHourTimes(87.6, QTimeZone("Asia/Shanghai")));
  QVERIFY(!result.rows.empty());
  const QString ics = QString::fromStdString(ICalendarOf(result.rows, kStamp)).remove(QStringLiteral("\r\n "));
  qsizetype solarNotes = 0;
  for (const OpeningRow& row : result.rows) {
    const Moment start = FromWallSeconds(ToWallSeconds(row.interval.start) + 30);
    const QString clockDate = QString::asprintf("%02d.%02d.%04d", start.day, start.month, start.year);
    const QString date = Utf8(row.date);
    QVERIFY2(date.startsWith(clockDate), qPrintable(date));
    const PointOpening& o = row.opening;
    const bool otherDay = start.day != o.day;
    QCOMPARE(date.contains(QStringLiteral("(по солнцу %1)").arg(QString::asprintf("%02d.%02d", o.day, o.month))),
             otherDay);
    solarNotes += otherDay ? 1 : 0;
    QVERIFY(ics.contains(QStringLiteral("Дата: ") + QString(date).replace(u',', QStringLiteral("\\,"))));
  }
  QVERIFY(solarNotes > 0);
  QCOMPARE(Utf8(result.rows[4].date), QStringLiteral("02.03.2026, пн (по солнцу 01.03)"));
  QCOMPARE(Utf8(result.rows[4].clock), QStringLiteral("1:22—3:22"));
}

// Sixty days of Хоу-си run over several pages: each has the header row, the footer and
// whole rows, and together they hold every opening.
void TestPlannerExports::plannerPdf() {
  const PlannerResult result = Houxi(60, std::nullopt);
  const QString file = dir_.filePath(QStringLiteral("houxi.pdf"));
  SavePlanner(result, SavedFormat::Pdf, file, kStamp);
  const auto pages = PdfPages(file);
  if (!pages) QSKIP("pdftotext (Debian's poppler-utils) is not installed");
  QCOMPARE(PageSize(file).left(16), QStringLiteral("595 x 842 pts (A"));
  QVERIFY(pages->size() > 2);
  qsizetype rows = 0;
  for (qsizetype page = 0; page < pages->size(); ++page) {
    const QString& text = pages->at(page);
    QVERIFY2(QRegularExpression(QStringLiteral("Дата\\s+Время\\s+Метод\\s+Роль")).match(text).hasMatch(),
             qPrintable(QStringLiteral("page %1 has no header row").arg(page + 1)));
    QVERIFY(text.contains(QStringLiteral("01.03.2004 — 29.04.2004")));
    QVERIFY(text.contains(QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages->size())));
    rows += text.count(QRegularExpression(QStringLiteral("^\\s*\\d\\d\\.\\d\\d\\.2004, ..\\s+\\d+:00—"),
                                          QRegularExpression::MultilineOption));
  }
  QCOMPARE(rows, static_cast<qsizetype>(result.rows.size()));
  QVERIFY(pages->front().contains(QStringLiteral("Когда открыта точка Хоу-си (IG.3)")));
}

// The RTF names its font with Arial as the alternative, numbers its pages in a footer,
// sizes its columns by their texts, repeats its header row and keeps each day's rows
// together: every row but a day's last keeps with the next.
// Each page's last row is closed by its line, and nothing of the next row is drawn
// below it: the first dark line after the table's last rule is the footer, well below.
void TestPlannerExports::pdfRowsClosedAtPageEnd() {
  const PlannerQuery query{.keys = {"Zusanli", "Hegu", "NeiGuan"},
                           .year = 2004,
                           .month = 3,
                           .day = 1,
                           .days = 20,
                           .methods = AllPlannerMethods()};
  const QString file = dir_.filePath(QStringLiteral("prescription.pdf"));
  SavePlanner(Plan(query, DoubleHourTimes()), SavedFormat::Pdf, file, kStamp);
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    QSKIP("pdftoppm (Debian's poppler-utils) is not installed");
  QProcess render;
  render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), file});
  QVERIFY(render.waitForFinished());
  const QImage page = QImage::fromData(render.readAllStandardOutput());
  QVERIFY(!page.isNull());
  std::vector<int> dark(static_cast<std::size_t>(page.height()), 0);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) dark[static_cast<std::size_t>(y)] += qGray(page.pixel(x, y)) < 200;
  int lastRule = -1;
  for (int y = 0; y < page.height(); ++y)
    if (dark[static_cast<std::size_t>(y)] > page.width() / 2) lastRule = y;
  QVERIFY(lastRule > page.height() / 2);
  int below = lastRule + 1;
  while (below < page.height() && dark[static_cast<std::size_t>(below)] > page.width() / 2) ++below;
  int next = below;
  while (next < page.height() && dark[static_cast<std::size_t>(next)] == 0) ++next;
  QVERIFY2(next - below >= 8, qPrintable(QStringLiteral("rule at %1, then ink at %2").arg(lastRule).arg(next)));
}

void TestPlannerExports::plannerRtf() {
  const PlannerResult result = Houxi(10, std::nullopt);
  const QString file = dir_.filePath(QStringLiteral("houxi.rtf"));
  SavePlanner(result, SavedFormat::Rtf, file, kStamp);
  QFile read(file);
  QVERIFY(read.open(QIODevice::ReadOnly));
  const QByteArray rtf = read.readAll();
  QVERIFY(rtf.contains("{\\f0\\fnil\\fcharset204 Liberation Sans{\\*\\falt Arial};}"));
  QVERIFY(rtf.contains("{\\footer"));
  QVERIFY(rtf.contains("{\\field{\\*\\fldinst PAGE}"));
  QVERIFY(rtf.contains("{\\field{\\*\\fldinst NUMPAGES}"));
  QList<QByteArray> rows;
  for (const QByteArray& line : rtf.split('\n'))
    if (line.startsWith("\\trowd")) rows << line;
  QCOMPARE(rows.size(), static_cast<qsizetype>(result.rows.size()) + 1);
  QVERIFY(rows.front().contains("\\trhdr"));
  QVERIFY(!rows[1].contains("\\trhdr"));
  // The date is wider than the double-hour, the role the widest.
  QList<int> edges;
  const QRegularExpression cellx(QStringLiteral("\\\\cellx(\\d+)"));
  for (auto it = cellx.globalMatch(QString::fromLatin1(rows[1])); it.hasNext();) edges << it.next().captured(1).toInt();
  QCOMPARE(edges.size(), 4);
  QVERIFY(edges[0] > edges[1] - edges[0]);
  QVERIFY(edges[3] - edges[2] > edges[2] - edges[1]);
  // Each row's paragraphs, as the file has them between the row definitions.
  const QList<QByteArray> bodies = rtf.split('\n');
  int row = -1;
  std::vector<bool> keeps(result.rows.size() + 1, false);
  for (const QByteArray& line : bodies) {
    if (line.contains("\\trowd")) ++row;
    if (row >= 0 && line.startsWith("\\pard") && line.contains("\\intbl") && line.contains("\\keepn"))
      keeps[static_cast<std::size_t>(row)] = true;
  }
  QVERIFY(keeps[0]);  // the header row stays with the first
  for (std::size_t r = 0; r + 1 < result.rows.size(); ++r)
    QCOMPARE(keeps[r + 1], result.rows[r].date == result.rows[r + 1].date);
  QVERIFY(!keeps.back());
}

void TestPlannerExports::nothingOpens() {
  PlannerQuery query{
      .keys = {"Zusanli"}, .year = 2004, .month = 3, .day = 1, .days = 1, .methods = {&MethodOf("tortoise").planner}};
  const PlannerResult result = Plan(query, DoubleHourTimes());
  QVERIFY(result.rows.empty());
  const auto document = PlannerDocument(result);
  const QString text = document->toPlainText();
  QVERIFY(text.endsWith(Utf8(NoOpeningsText())));
  // Title, period and methods, the reading of the tortoise's remainder 5, the notice.
  QVERIFY(text.contains(QStringLiteral("\nОстаток 5: Чжао-хай во все дни.\n")));
  QCOMPARE(text.count(u'\n'), 3);
  // In the windows' dark red, on paper as on screen; the openings of another point are black.
  const QColor notice(0x99, 0x00, 0x00);
  QCOMPARE(document->find(Utf8(NoOpeningsText())).charFormat().foreground().color(), notice);
  const auto openings = PlannerDocument(Houxi(1, std::nullopt));
  QCOMPARE(openings->find(QStringLiteral("01.03.2004, пн")).charFormat().foreground().color(), QColor(Qt::black));
}

// Each day's table on one page with its heading and header row; no row away from its
// «Проходит» line; A4; the footer with the ten days and the page.
void TestPlannerExports::titlesAndHeadings_data() {
  QTest::addColumn<bool>("report");
  QTest::addColumn<QString>("title");
  QTest::newRow("planner") << false << "Когда открыта точка Хоу-си (IG.3)";
  QTest::newRow("ten-day report") << true << "Таблица открытых точек на ближайшие 10 дней";
}

// Every PDF has its Title; every HTML its <title>, its language and column headings.
void TestPlannerExports::titlesAndHeadings() {
  QFETCH(bool, report);
  QFETCH(QString, title);
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));
  const Moment now{2004, 3, 1, 10, 0, 0};
  const std::unique_ptr<QTextDocument> document =
      report ? TenDayReport(now, ZiwuFill::None, DoubleHourTimes()) : PlannerDocument(Houxi(3, std::nullopt));
  const QString html = dir_.filePath(QStringLiteral("titled.html"));
  SaveDocument(*document, SavedFormat::Html, html, QString());
  QFile file(html);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  QVERIFY(text.contains(QStringLiteral("<html lang=\"ru\">")));
  QVERIFY(text.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")));
  QVERIFY2(text.contains(QRegularExpression(QStringLiteral("<thead>\\s*<tr>\\s*<th scope=\"col\""))),
           qPrintable(text.mid(text.indexOf(QStringLiteral("<table")), 300)));
  QVERIFY(!text.section(QStringLiteral("<thead>"), 1, 1)
               .section(QStringLiteral("</thead>"), 0, 0)
               .contains(QStringLiteral("<td")));

  const QString pdf = dir_.filePath(QStringLiteral("titled.pdf"));
  SaveDocument(*document, SavedFormat::Pdf, pdf, QString());
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    QSKIP("pdfinfo (Debian's poppler-utils) is not installed");
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  info.waitForFinished();
  QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
              .contains(QRegularExpression(QStringLiteral("Title:\\s+") + QRegularExpression::escape(title))));
}

void TestPlannerExports::reportPrintsWholeRows() {
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));
  const Moment now{2004, 3, 1, 10, 0, 0};
  const QString file = dir_.filePath(QStringLiteral("report.pdf"));
  WritePdf(*TenDayReport(now, ZiwuFill::None, DoubleHourTimes()), file, TenDayReportPeriod(now));
  const auto pages = PdfPages(file);
  if (!pages) QSKIP("pdftotext (Debian's poppler-utils) is not installed");
  QCOMPARE(PageSize(file), QStringLiteral("595 x 842 pts (A4)"));
  const auto read = PdfPages(file, Columns::Read);
  QCOMPARE(read->size(), pages->size());
  for (qsizetype page = 0; page < read->size(); ++page) {
    QVERIFY(read->at(page).contains(QStringLiteral("01.03.2004 — 10.03.2004")));
    QVERIFY(read->at(page).contains(QStringLiteral("Страница %1 из %2").arg(page + 1).arg(read->size())));
  }
  const QRegularExpression heading(QStringLiteral("(\\d\\d\\.\\d\\d\\.2004) — небесный ствол дня"));
  const QRegularExpression time(QStringLiteral("^\\s*\\d+:00—\\d+:00"));
  QStringList days;
  for (qsizetype page = 0; page < pages->size(); ++page) {
    QStringList lines = pages->at(page).split(u'\n');
    int rowsOfDay = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      const QRegularExpressionMatch day = heading.match(line);
      if (day.hasMatch() && !line.contains(QStringLiteral("Страница"))) {
        QVERIFY2(rowsOfDay == -1 || rowsOfDay == 12, qPrintable(line));
        days << day.captured(1);
        QVERIFY(lines.value(i + 1).contains(QStringLiteral("Открытая точка")));
        rowsOfDay = 0;
      } else if (time.match(line).hasMatch()) {
        ++rowsOfDay;
      } else if (line.trimmed().startsWith(QStringLiteral("Проходит"))) {
        QVERIFY2(i > 0 && time.match(lines[i - 1]).hasMatch(), qPrintable(line));
      }
    }
    QVERIFY2(rowsOfDay == -1 || rowsOfDay == 12, qPrintable(QStringLiteral("page %1").arg(page + 1)));
  }
  QCOMPARE(days, (QStringList{"01.03.2004", "02.03.2004", "03.03.2004", "04.03.2004", "05.03.2004", "06.03.2004",
                              "07.03.2004", "08.03.2004", "09.03.2004", "10.03.2004"}));
}

// A row a line with a tab between its cells; a cell's lines on its row, a merged cell once.
void TestPlannerExports::reportTextHasTabs() {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("День"));
  QTextTable* table = cursor.insertTable(2, 3);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("17:00—19:00"));
  QTextCursor point = table->cellAt(0, 1).firstCursorPosition();
  point.insertText(QStringLiteral("Тай-си (R.3)"));
  point.insertBlock();
  point.insertText(QStringLiteral("Проходит: Тай-бай (RP.3)"));
  table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("канала почек"));
  table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("19:00—21:00"));
  table->mergeCells(1, 1, 1, 2);
  table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("открытых точек нет"));
  QCOMPARE(TabbedText(document), QStringLiteral("День\n17:00—19:00\tТай-си (R.3) Проходит: Тай-бай (RP.3)\tканала "
                                                "почек\n19:00—21:00\tоткрытых точек нет\t\n"));

  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));
  const QString report = TabbedText(*TenDayReport({2004, 3, 1, 10, 0, 0}, ZiwuFill::None, DoubleHourTimes()));
  QVERIFY(
      report.contains(QStringLiteral("17:00—19:00\tТай-си (R.3) Проходит: Тай-бай (RP.3)\tточка-быстрина\t"
                                     "канала почек\n")));
  QCOMPARE(report.count(u'\n'), 3 + 10 * 14);
}

void TestPlannerExports::stopAtLastYear_data() {
  QTest::addColumn<Moment>("now");
  QTest::addColumn<int>("days");
  QTest::addColumn<QString>("period");
  QTest::newRow("ten days to the last") << Moment{2099, 12, 22, 10, 0, 0} << 10 << "22.12.2099 — 31.12.2099";
  QTest::newRow("seven days") << Moment{2099, 12, 25, 10, 0, 0} << 7 << "25.12.2099 — 31.12.2099";
  QTest::newRow("the last day from 23:00: none") << Moment{2099, 12, 31, 23, 30, 0} << 0 << "";
}

// The report and the planner stop at the last day of the years, and a line under the
// last table says so; no date of 2100 anywhere.
void TestPlannerExports::stopAtLastYear() {
  QFETCH(Moment, now);
  QFETCH(int, days);
  QFETCH(QString, period);
  QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR));
  const QString report = TabbedText(*TenDayReport(now, ZiwuFill::None, DoubleHourTimes()));
  QVERIFY2(!report.contains(QStringLiteral("2100")), qPrintable(report));
  QCOMPARE(report.count(QStringLiteral("небесный ствол дня")), days);
  QCOMPARE(report.trimmed().endsWith(Utf8(kLastYearNote)), days < 10);
  QCOMPARE(TenDayReportPeriod(now), period);

  PlannerQuery query{.keys = {"Zusanli"},
                     .year = now.year,
                     .month = now.month,
                     .day = now.day,
                     .days = 60,
                     .methods = AllPlannerMethods()};
  const QString planned = PlannerDocument(Plan(query, DoubleHourTimes()))->toPlainText();
  QVERIFY(!planned.contains(QStringLiteral("2100")));
  QVERIFY2(planned.endsWith(u'\n' + Utf8(kLastYearNote)), qPrintable(planned));
}

void TestPlannerExports::unwritableFile() {
  const QString file = dir_.filePath(QStringLiteral("no such folder/houxi.ics"));
  for (const SavedFormat format : {SavedFormat::Ics, SavedFormat::Pdf, SavedFormat::Rtf}) {
    try {
      SavePlanner(Houxi(1, std::nullopt), format, file, kStamp);
      QFAIL("saved into a missing folder");
    } catch (const UserError& error) {
      QVERIFY2(error.message().contains(QDir::toNativeSeparators(file)), qPrintable(error.message()));
    }
  }
  QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestPlannerExports)
#include "test_planner_exports.moc"
