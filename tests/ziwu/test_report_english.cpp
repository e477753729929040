#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimeZone>
#include <algorithm>
#include <vector>

#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "formats/rtf/rich_text_file.h"
#include "support/english_edition.h"
#include "support/marking_translator.h"
#include "text/edition.h"
#include "text/utf8.h"
#include "ziwu/report_document.h"
#include "ziwu/ten_day_report.h"
#include "ziwu/ziwu_json.h"
#include "ziwu/ziwu_table.h"

using namespace korvel;
using korvel::testing::EnglishEdition;
using korvel::testing::MarkingTranslator;

namespace {

// Cyrillic letters: what an English text must not hold.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

QString CyrillicIn(const QString& text) {
  const QRegularExpressionMatch found = kCyrillic.match(text);
  if (!found.hasMatch()) return {};
  return text.mid(std::max<qsizetype>(0, found.capturedStart() - 30), 60);
}

// A template of its own words, with the ten placeholders.
QByteArray TemplateSaying(const QByteArray& words) {
  QByteArray rtf = "{\\rtf1 " + words;
  for (int day = 1; day <= kReportDays; ++day) rtf += "\\par " + ReportPlaceholder(day).toLatin1();
  return rtf + "}";
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

constexpr Moment kNewYear{2001, 1, 1, 5, 30, 0};

}  // namespace

/// The ten-day report in the English edition: its own templates, English dates, the
/// Russian templates where the English are missing, and --json as in Russian.
class TestReportEnglish : public QObject {
  Q_OBJECT

 private slots:
  void init() { QDir::setCurrent(QStringLiteral(KORVEL_APP_DIR)); }
  void englishTemplates_data();
  void englishTemplates();
  void englishReport();
  void russianTemplateWhereTheEnglishIsMissing_data();
  void russianTemplateWhereTheEnglishIsMissing();
  void everyTextTranslatedOrNamed_data();
  void everyTextTranslatedOrNamed();
  void jsonInRussianWithTheTranslationsInstalled();
};

void TestReportEnglish::englishTemplates_data() {
  QTest::addColumn<Stem>("firstDayStem");
  for (Stem stem = 1; stem <= kStemCount; ++stem)
    QTest::newRow(qPrintable(ReportTemplateName(stem, Edition::English))) << stem;
}

// Each English template beside its Russian one: the English title, each placeholder once
// and in order, the days' stems as the English edition names them, and no Russian word.
void TestReportEnglish::englishTemplates() {
  QFETCH(Stem, firstDayStem);
  const EnglishEdition english;
  QTextDocument document;
  QCOMPARE(rtf::LoadFile(ReportTemplateName(firstDayStem, Edition::English), document).problem, FileProblem::None);
  const QString text = document.toPlainText();
  QVERIFY(text.startsWith(
      QStringLiteral("Table of the open points for the next 10 days\nZiwu Liuzhu: by the stems (Najia)\n")));
  QVERIFY(text.contains(QStringLiteral("jing-well point")));
  qsizetype from = 0;
  for (int day = 1; day <= kReportDays; ++day) {
    const QString heading = ReportPlaceholder(day) + QStringLiteral(" — heavenly stem of the day: ") +
                            Utf8(StemName((firstDayStem - 1 + day - 1) % kStemCount + 1));
    from = text.indexOf(heading, from);
    QVERIFY2(from >= 0, qPrintable(heading));
    QCOMPARE(text.count(ReportPlaceholder(day)), 1);
  }
  QVERIFY2(CyrillicIn(text).isEmpty(), qPrintable(CyrillicIn(text)));
}

// The report of a moment reads the English template of its first day and dates it in
// English, and so do its footer's period and the name its file is offered under. By the
// sun the template's column heading and day note are found in English and rewritten.
void TestReportEnglish::englishReport() {
  const EnglishEdition english;
  const DoubleHourTimes bySun(37.62, QTimeZone(QByteArrayLiteral("Europe/Moscow")));
  const std::unique_ptr<QTextDocument> report = TenDayReport(kNewYear, ZiwuFill::None, bySun);
  const QString text = report->toPlainText();
  QVERIFY(text.startsWith(QStringLiteral("Table of the open points for the next 10 days\n")));
  QVERIFY(text.contains(QStringLiteral("\n1 January 2001 — heavenly stem of the day: ")));
  QVERIFY(text.contains(QStringLiteral("\n10 January 2001 — heavenly stem of the day: ")));
  QVERIFY(!text.contains(QStringLiteral("DAY_")));
  QVERIFY(text.contains(QStringLiteral("\nBy the clock\n")));
  QVERIFY(!text.contains(QStringLiteral("\nTime\n")));
  QVERIFY(text.contains(QStringLiteral("The day begins at 23:00 by the sun, by the clock at about ")));
  QVERIFY(text.contains(QStringLiteral("true solar time at longitude 37.62° E")));
  QVERIFY2(CyrillicIn(text).isEmpty(), qPrintable(CyrillicIn(text)));
  QCOMPARE(report->metaInformation(QTextDocument::DocumentTitle),
           QStringLiteral("Table of the open points for the next 10 days"));
  QCOMPARE(TenDayReportPeriod(kNewYear), QStringLiteral("1 January 2001 — 10 January 2001"));
  QCOMPARE(TenDayReportFileName(kNewYear), QStringLiteral("Open points for 10 days from 1 January 2001"));
}

void TestReportEnglish::russianTemplateWhereTheEnglishIsMissing_data() {
  QTest::addColumn<bool>("englishThere");
  QTest::addColumn<Edition>("edition");
  QTest::addColumn<QString>("read");
  QTest::newRow("English edition, both there") << true << Edition::English << "English words";
  QTest::newRow("English edition, the English missing") << false << Edition::English << "Русские слова";
  QTest::newRow("Russian edition, both there") << true << Edition::Russian << "Русские слова";
}

// A template of the working directory goes before the program's own, as every data file's.
void TestReportEnglish::russianTemplateWhereTheEnglishIsMissing() {
  QFETCH(bool, englishThere);
  QFETCH(Edition, edition);
  QFETCH(QString, read);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QVERIFY(QDir::setCurrent(folder.path()));
  const Stem stem = DayStem(kNewYear);
  Write(ReportTemplateName(stem), TemplateSaying("\\u1056?\\u1091?\\u1089?\\u1089?\\u1082?\\u1080?\\u1077? "
                                                 "\\u1089?\\u1083?\\u1086?\\u1074?\\u1072?"));
  if (englishThere) Write(ReportTemplateName(stem, Edition::English), TemplateSaying("English words"));
  // Beside the test program no template is found: the working directory decides.
  ChooseEdition(edition);
  const DoubleHourTimes byTheClock;
  const std::unique_ptr<QTextDocument> report = TenDayReport(kNewYear, ZiwuFill::None, byTheClock);
  ChooseEdition(Edition::Russian);
  const QString text = report->toPlainText();
  QVERIFY2(text.startsWith(read), qPrintable(text));
  // The dates are the edition's, whichever template holds them.
  QVERIFY(text.contains(edition == Edition::English ? QStringLiteral("1 January 2001") : QStringLiteral("01.01.2001")));
}

void TestReportEnglish::everyTextTranslatedOrNamed_data() {
  QTest::addColumn<ZiwuFill>("fill");
  QTest::addColumn<bool>("bySun");
  QTest::newRow("filled in full, by the clock") << ZiwuFill::Full << false;
  QTest::newRow("filled by the joined days, by the sun at Moscow") << ZiwuFill::Partner << true;
}

// Every line of a report the program builds is either a text of the translation (here
// marked) or made of names the English edition gives in pinyin and of numbers: no Russian
// word reaches it by another way. By the sun, the clock's heading finds the column's in
// the edition's words.
void TestReportEnglish::everyTextTranslatedOrNamed() {
  QFETCH(ZiwuFill, fill);
  QFETCH(bool, bySun);
  const EnglishEdition english;
  const MarkingTranslator marking;
  const DoubleHourTimes times =
      bySun ? DoubleHourTimes(37.62, QTimeZone(QByteArrayLiteral("Europe/Moscow"))) : DoubleHourTimes();
  const QStringList lines = TenDayReport(kNewYear, fill, times)->toPlainText().split(u'\n');
  for (const QString& line : lines)
    if (!line.startsWith(QStringLiteral("<en>"))) QVERIFY2(CyrillicIn(line).isEmpty(), qPrintable(line));
  QVERIFY(lines.contains(bySun ? QStringLiteral("<en>По часам") : QStringLiteral("<en>Время")));
  QCOMPARE(lines.contains(QStringLiteral("<en>Время")), !bySun);
}

// --json is made in the Russian edition, also where the English translations are
// installed: none of its texts goes through them, in any cell of any fill.
void TestReportEnglish::jsonInRussianWithTheTranslationsInstalled() {
  // The ten days from 1 January 2001 carry the stems 1 to 10, and the double-hour of each
  // even hour is that of its branch: every cell once.
  std::vector<Moment> moments;
  for (int day = 1; day <= kStemCount; ++day)
    for (int hour = 0; hour < 24; hour += 2) moments.push_back({2001, 1, day, hour, 30, 0});
  QList<QByteArray> russian;
  for (const ZiwuFillRow& fill : kZiwuFills)
    for (const Moment& m : moments) russian << QJsonDocument(ZiwuJson(m, fill.fill)).toJson();
  const EnglishEdition english;
  const MarkingTranslator marking;
  ChooseEdition(Edition::Russian);
  qsizetype i = 0;
  for (const ZiwuFillRow& fill : kZiwuFills)
    for (const Moment& m : moments) QCOMPARE(QJsonDocument(ZiwuJson(m, fill.fill)).toJson(), russian[i++]);
}

QTEST_GUILESS_MAIN(TestReportEnglish)
#include "test_report_english.moc"
