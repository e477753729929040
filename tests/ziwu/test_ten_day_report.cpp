#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "calendar/day_hour_signs.h"
#include "formats/rtf/rich_text_file.h"
#include "ziwu/ten_day_report.h"

using namespace korvel;

namespace {

/// The dates the filling tests write: 1 to 10 March 2004.
ReportDateList MarchDates() {
  ReportDateList dates;
  for (int i = 0; i < kReportDays; ++i) dates[static_cast<std::size_t>(i)] = QDate(2004, 3, 1 + i);
  return dates;
}

std::unique_ptr<QTextDocument> Filled(const QByteArray& rtf) {
  auto document = std::make_unique<QTextDocument>();
  rtf::LoadBytes(rtf, *document);
  WriteReportDates(*document, MarchDates());
  return document;
}

}  // namespace

class TestTenDayReport : public QObject {
  Q_OBJECT

 private slots:
  void dates_data();
  void dates();
  void placeholders_data();
  void placeholders();
  void dateTakesThePlaceholdersFormat_data();
  void dateTakesThePlaceholdersFormat();
  void russianDatesWhateverTheLocale_data();
  void russianDatesWhateverTheLocale();
};

void TestTenDayReport::dates_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");
  QTest::addColumn<QString>("templateFile");

  QTest::newRow("5 Mar 2004, 23:30: the day has begun, 6 to 15 March")
      << Moment{2004, 3, 5, 23, 30, 0} << QDate(2004, 3, 6) << QDate(2004, 3, 15) << "gan01.dat";
  QTest::newRow("5 Mar 2004, 22:59: still 5 March")
      << Moment{2004, 3, 5, 22, 59, 0} << QDate(2004, 3, 5) << QDate(2004, 3, 14) << "gan10.dat";
  QTest::newRow("28 Feb 2004, 10:00: through 29 February to 8 March")
      << Moment{2004, 2, 28, 10, 0, 0} << QDate(2004, 2, 28) << QDate(2004, 3, 8) << "gan04.dat";
  QTest::newRow("28 Feb 2005, 10:00: no 29 February, to 9 March")
      << Moment{2005, 2, 28, 10, 0, 0} << QDate(2005, 2, 28) << QDate(2005, 3, 9) << "gan10.dat";
  QTest::newRow("25 Dec 2010, 12:00: the last dates in January 2011")
      << Moment{2010, 12, 25, 12, 0, 0} << QDate(2010, 12, 25) << QDate(2011, 1, 3) << "gan06.dat";
  QTest::newRow("31 Dec 2010, 23:00: all ten in 2011")
      << Moment{2010, 12, 31, 23, 0, 0} << QDate(2011, 1, 1) << QDate(2011, 1, 10) << "gan03.dat";
}

// The template follows the moment's day stem and the dates its day, with the same 23:00 rule.
void TestTenDayReport::dates() {
  QFETCH(Moment, moment);
  QFETCH(QDate, first);
  QFETCH(QDate, last);
  QFETCH(QString, templateFile);
  const ReportDateList dates = ReportDates(moment);
  QCOMPARE(dates.front(), first);
  QCOMPARE(dates.back(), last);
  for (std::size_t i = 1; i < dates.size(); ++i) QCOMPARE(dates[i - 1].daysTo(dates[i]), 1);
  QCOMPARE(ReportTemplateName(DayStem(moment)), templateFile);
}

// The locale a QLocale() or a date's own toString would follow; the test also runs under
// LC_ALL=en_US.UTF-8, where the system's locale itself writes "3/1/04".
void TestTenDayReport::russianDatesWhateverTheLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("C, as on a fresh machine") << QLocale::c();
  QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia);
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestTenDayReport::russianDatesWhateverTheLocale() {
  QFETCH(QLocale, locale);
  const QLocale previous;
  QLocale::setDefault(locale);
  const QString text = Filled(QByteArrayLiteral("{\\rtf1 DAY_01 DAY_10}"))->toPlainText();
  QLocale::setDefault(previous);
  QCOMPARE(text, QStringLiteral("01.03.2004 10.03.2004"));
}

void TestTenDayReport::placeholders_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("all ten, in two paragraphs")
      << QByteArray("{\\rtf1 DAY_01 DAY_02 DAY_03 DAY_04 DAY_05\\par DAY_06 DAY_07 DAY_08 DAY_09 DAY_10}")
      << "01.03.2004 02.03.2004 03.03.2004 04.03.2004 05.03.2004\n"
         "06.03.2004 07.03.2004 08.03.2004 09.03.2004 10.03.2004";
  QTest::newRow("out of order: each date goes to its own placeholder")
      << QByteArray("{\\rtf1 DAY_10 DAY_02 DAY_01}") << "10.03.2004 02.03.2004 01.03.2004";
  QTest::newRow("DAY_04 missing: the other nine dates")
      << QByteArray("{\\rtf1 DAY_01 DAY_02 DAY_03 DAY_05 DAY_06 DAY_07 DAY_08 DAY_09 DAY_10}")
      << "01.03.2004 02.03.2004 03.03.2004 05.03.2004 06.03.2004 07.03.2004 08.03.2004 09.03.2004 10.03.2004";
  QTest::newRow("a second DAY_04 stays as text")
      << QByteArray("{\\rtf1 DAY_04 and DAY_04, DAY_05}") << "04.03.2004 and DAY_04, 05.03.2004";
  // Table cells and the frames around them take cursor positions of their own.
  QTest::newRow("in table cells, before and after a table")
      << QByteArray(
             "{\\rtf1 DAY_01\\par"
             "\\trowd\\cellx1000\\cellx3000\\pard\\intbl DAY_02\\cell and DAY_03\\cell\\row"
             "\\trowd\\cellx1000\\cellx3000\\pard\\intbl\\cell DAY_04\\cell\\row"
             "\\pard DAY_05\\par}")
      << "01.03.2004\n02.03.2004\nand 03.03.2004\n\n04.03.2004\n05.03.2004";
}

void TestTenDayReport::placeholders() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  const std::unique_ptr<QTextDocument> document = Filled(rtf);
  QCOMPARE(document->toPlainText().trimmed(), text);
}

void TestTenDayReport::dateTakesThePlaceholdersFormat_data() {
  QTest::addColumn<QByteArray>("rtf");

  const QByteArray colours = "{\\colortbl;\\red200\\green0\\blue0;}";
  QTest::newRow("bold red, between plain words") << "{\\rtf1" + colours + " before {\\b\\cf1\\fs28 DAY_01} after}";
  QTest::newRow("italic, at the start of a paragraph") << "{\\rtf1" + colours + " text\\par{\\i\\fs18 DAY_01} after}";
  QTest::newRow("underlined, in a table cell after plain text")
      << "{\\rtf1" + colours + "\\trowd\\cellx2000\\pard\\intbl plain {\\ul\\cf1 DAY_01} after\\cell\\row}";
}

// The date replaces the placeholder's characters, so it looks as the placeholder did;
// the text around it keeps its own format.
void TestTenDayReport::dateTakesThePlaceholdersFormat() {
  QFETCH(QByteArray, rtf);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const int at = static_cast<int>(document.toPlainText().indexOf(QStringLiteral("DAY_01")));
  QVERIFY(at >= 0);
  auto formatAfter = [&document](int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  };
  const QTextCharFormat placeholder = formatAfter(at);
  const QTextCharFormat after = formatAfter(at + 6);
  QVERIFY(!(after == placeholder));
  WriteReportDates(document, MarchDates());
  const QString date = QStringLiteral("01.03.2004");
  QCOMPARE(document.toPlainText().mid(at, date.size()), date);
  for (int i = 0; i < date.size(); ++i) QVERIFY2(formatAfter(at + i) == placeholder, qPrintable(QString::number(i)));
  QVERIFY(formatAfter(at + static_cast<int>(date.size())) == after);
}

QTEST_GUILESS_MAIN(TestTenDayReport)
#include "test_ten_day_report.moc"
