// The planner's files in the English edition: every text of them in English, none in
// Russian, with the formats' own keywords and layout as in the Russian edition.
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimeZone>

#include "app/method_registry.h"
#include "calendar/double_hour_times.h"
#include "planner/csv_table.h"
#include "planner/icalendar.h"
#include "planner/planner_document.h"
#include "support/english_edition.h"
#include "text/utf8.h"

using namespace korvel;

namespace {

constexpr std::int64_t kStamp = 1078131600;  // 2004-03-01 09:00 UTC

// Хоу-си and Шэнь-май by the Flying Eight Methods, which ask no reading, over three days;
// with a longitude by the sun at Moscow.
PlannerResult Confluent(std::vector<std::string_view> keys, std::optional<double> longitude = std::nullopt) {
  PlannerMethods feiteng;
  for (const PlannerMethodRow* method : AllPlannerMethods())
    if (method->name == "feiteng") feiteng.push_back(method);
  const PlannerQuery query{
      .keys = std::move(keys), .year = 2004, .month = 3, .day = 1, .days = 3, .methods = std::move(feiteng)};
  return Plan(query, DoubleHourTimes(longitude, QTimeZone("Europe/Moscow")));
}

// Ян-фу by the Ziwu table filled in by the joined days, and the tortoise read with its
// remainder 5 by yin and yang: the readings and the fill's note in the files.
PlannerResult WithReadings() {
  PlannerQuery query{.keys = {"Yangfu"}, .year = 2026, .month = 12, .day = 25, .days = 2, .methods = {}};
  for (const PlannerMethodRow* method : AllPlannerMethods())
    if (method->name == "ziwu" || method->name == "linggui") query.methods.push_back(method);
  for (const MethodReading* reading : Readings()) query.readings.choose(*reading, reading->values.size() - 1);
  return Plan(query, DoubleHourTimes(std::nullopt, QTimeZone("Europe/Moscow")));
}

// The lines unfolded, the escapes left as the file has them.
QByteArray Unfolded(const std::string& ics) { return QByteArray::fromStdString(ics).replace("\r\n ", ""); }

QByteArray DocumentText(const PlannerResult& result) {
  const auto document = PlannerDocument(result);
  return (document->metaInformation(QTextDocument::DocumentTitle) + u'\n' + document->toPlainText()).toUtf8();
}

QString Cyrillic(const QString& text) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\S*\\p{Cyrillic}\\S*")).match(text);
  return match.captured();
}

}  // namespace

class TestPlannerEnglish : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void exports_data();
  void exports();

 private:
  std::optional<testing::EnglishEdition> english_;
};

void TestPlannerEnglish::initTestCase() {
  english_.emplace();
  QVERIFY(english_->files() > 0);
}

void TestPlannerEnglish::cleanupTestCase() { english_.reset(); }

void TestPlannerEnglish::exports_data() {
  // The file's bytes, and the UTF-8 of the text they hold.
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("text");
  const PlannerResult houxi = Confluent({"Houxi"});
  const PlannerResult prescription = Confluent({"Houxi", "ShenMai"});
  const PlannerResult solar = Confluent({"Houxi"}, 37.62);
  const QByteArray csv = QByteArray::fromStdString(CsvOf(houxi.rows));
  const QByteArray ics = Unfolded(ICalendarOf(houxi.rows, kStamp));
  const QByteArray prescriptionIcs = Unfolded(ICalendarOf(prescription.rows, kStamp));
  const QByteArray solarIcs = Unfolded(ICalendarOf(solar.rows, kStamp));
  QTest::newRow("CSV: the header row, behind the byte order mark")
      << csv << QStringLiteral("\uFEFFDate,Start,End,Time,Clock,Method,Role,Point\r\n");
  QTest::newRow("CSV: a role with a comma, quoted") << csv << QStringLiteral(",Feiteng,\"open, paired with ");
  QTest::newRow("iCalendar: the product")
      << ics << QStringLiteral("PRODID:-//Lomeran//When a point is open 1.0//EN\r\n");
  QTest::newRow("iCalendar: the open point's summary, its comma escaped")
      << ics << QStringLiteral("SUMMARY:Hòuxī (SI3) open\\, paired with Shēnmài — Feiteng\r\n");
  QTest::newRow("iCalendar: the partner's summary")
      << prescriptionIcs << QStringLiteral("SUMMARY:Shēnmài (BL62) paired with Hòuxī — Feiteng\r\n");
  QTest::newRow("iCalendar: the description")
      << ics
      << QStringLiteral(
             "DESCRIPTION:Role: open\\, paired with Shēnmài (BL62)\\nDate: 01.03.2004\\, Mon\\nBy the clock: ");
  QTest::newRow("iCalendar: by the sun") << solarIcs << QStringLiteral("\\nBy the sun: ");
  QTest::newRow("document: the title") << DocumentText(houxi) << QStringLiteral("When the point Hòuxī (SI3) is open\n");
  QTest::newRow("document: the title of a prescription")
      << DocumentText(prescription) << QStringLiteral("When the points Hòuxī (SI3), Shēnmài (BL62) are open\n");
  QTest::newRow("document: the period and the methods")
      << DocumentText(houxi) << QStringLiteral("01.03.2004 — 03.03.2004; methods: Feiteng\n");
  QTest::newRow("document: the table's header row")
      << DocumentText(houxi) << QStringLiteral("\nDate\nTime\nMethod\nRole\n");
  QTest::newRow("document: solar time, the longitude with a decimal point")
      << DocumentText(solar)
      << QStringLiteral(
             "Time is true solar time at longitude 37.62°; “Date” and “Clock” are by the computer’s "
             "clock.");
  QTest::newRow("document: the readings beside the methods")
      << DocumentText(WithReadings()) << QStringLiteral("Closed hours of Ziwu: ");
  QTest::newRow("CSV: a point the fill opened, its note in brackets")
      << QByteArray::fromStdString(CsvOf(WithReadings().rows)) << QStringLiteral(",Ziwu,open (");
  QTest::newRow("default file name") << PlannerFileName(houxi).toUtf8()
                                     << QStringLiteral("Hòuxī 01.03.2004 — 03.03.2004");
  QTest::newRow("default file name of a prescription")
      << PlannerFileName(prescription).toUtf8() << QStringLiteral("Prescription 01.03.2004 — 03.03.2004");
}

// Each file holds its English text, and no word of it is Russian.
void TestPlannerEnglish::exports() {
  QFETCH(QByteArray, file);
  QFETCH(QString, text);
  QVERIFY2(file.contains(text.toUtf8()), file.left(2000).constData());
  QVERIFY2(Cyrillic(QString::fromUtf8(file)).isEmpty(), qPrintable(Cyrillic(QString::fromUtf8(file))));
}

QTEST_MAIN(TestPlannerEnglish)
#include "test_planner_english.moc"
