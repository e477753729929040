#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimeZone>

#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "calendar/day_hour_signs.h"
#include "formats/rtf/rich_text_file.h"
#include "support/english_edition.h"
#include "support/window_test.h"
#include "text/utf8.h"
#include "ziwu/report_window.h"
#include "ziwu/ten_day_report.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : WindowSession {
  using WindowSession::WindowSession;
  ReportWindow* report() { return static_cast<ReportWindow*>(windows.set().report); }
  ZiwuWindow* ziwu() { return static_cast<ZiwuWindow*>(windows.set().method("ziwu")); }

  // The way a user gets there: the main window takes the moment, opens the Ziwu window,
  // whose «Расчет на 10 дней» opens the report.
  void openZiwuAt(const Moment& moment) {
    clock.set(moment);
    if (ziwu()->isVisible()) Click(ziwu(), "backButton");
    windows.set().main->show();
    Click(windows.set().main, "ziwuButton");
  }
  void openReportAt(const Moment& moment) {
    openZiwuAt(moment);
    Click(ziwu(), "reportButton");
  }
};

const QTextEdit* View(const ReportWindow* report) { return Find<QTextEdit>(report, "reportView"); }

// The dates the report shows: those in the program's years.
QStringList DateTexts(const Moment& moment) {
  QStringList texts;
  for (const QDate& date : ReportDates(moment))
    if (date.year() <= kLastYear) texts << ReportDate(date);
  return texts;
}

// Each date once, in order, each followed on its line by the stem of its day; where the
// years end before the tenth, the line that says so, and no date after them.
void VerifyDatedDays(const QString& shown, const QStringList& dates, Stem firstDayStem) {
  QCOMPARE(shown.contains(Utf8(kLastYearNote)), dates.size() < kReportDays);
  QVERIFY(!shown.contains(QStringLiteral("2100")));
  // The line names the last day too.
  const QString text = QString(shown).remove(Utf8(kLastYearNote));
  qsizetype from = 0;
  for (int k = 0; k < dates.size(); ++k) {
    const QString& date = dates[k];
    const qsizetype at = text.indexOf(date, from);
    QVERIFY2(at >= 0, qPrintable(date));
    QVERIFY2(text.indexOf(date, at + 1) < 0, qPrintable(date + " twice"));
    const QString line = text.mid(at, text.indexOf(u'\n', at) - at);
    const QString stem = Utf8(StemName((firstDayStem - 1 + k) % kStemCount + 1));
    QVERIFY2(line.contains(stem), qPrintable(line + " lacks " + stem));
    from = at + date.size();
  }
  QVERIFY(!text.contains(QStringLiteral("DAY_")));
}

}  // namespace

class TestReportWindow : public QObject {
  Q_OBJECT

 private slots:
  void opensTheDaysFromNow_data();
  void opensTheDaysFromNow();
  void clipboardHoldsTheDatedReport();
  void missingTemplateKeepsTheReport();
  void backShowsTheZiwuWindow();
  void followsTheFillSwitch_data();
  void followsTheFillSwitch();
  void timesByTheClock();
  void inEnglish();
};

// The report reads the clock when it opens: it always starts today, whatever moment the
// Ziwu window still shows, and its template is the stem of that first day.
void TestReportWindow::opensTheDaysFromNow_data() {
  QTest::addColumn<Moment>("ziwuShown");
  QTest::addColumn<Moment>("clockAtReport");
  QTest::addColumn<QDate>("first");

  QTest::newRow("5 Mar 2004, 23:30: 6 to 15 March")
      << Moment{2004, 3, 5, 23, 30, 0} << Moment{2004, 3, 5, 23, 30, 0} << QDate(2004, 3, 6);
  QTest::newRow("28 Feb 2004, 10:00: 29 February among them")
      << Moment{2004, 2, 28, 10, 0, 0} << Moment{2004, 2, 28, 10, 0, 0} << QDate(2004, 2, 28);
  QTest::newRow("shown at 22:30, report at 23:30: from tomorrow")
      << Moment{2004, 3, 5, 22, 30, 0} << Moment{2004, 3, 5, 23, 30, 0} << QDate(2004, 3, 6);
  QTest::newRow("shown before midnight, report after it: from the new day")
      << Moment{2004, 3, 5, 22, 0, 0} << Moment{2004, 3, 6, 0, 30, 0} << QDate(2004, 3, 6);
  QTest::newRow("25 Dec 2099: the days to the last of the years")
      << Moment{2099, 12, 25, 12, 0, 0} << Moment{2099, 12, 25, 12, 0, 0} << QDate(2099, 12, 25);
}

void TestReportWindow::opensTheDaysFromNow() {
  QFETCH(Moment, ziwuShown);
  QFETCH(Moment, clockAtReport);
  QFETCH(QDate, first);
  Session session(ziwuShown);
  session.openZiwuAt(ziwuShown);
  session.clock.set(clockAtReport);
  Click(session.ziwu(), "reportButton");

  const ReportWindow* report = session.report();
  QVERIFY(report->isVisible() && session.ziwu()->isVisible());
  QCOMPARE(ReportDates(clockAtReport).front(), first);
  VerifyDatedDays(View(report)->toPlainText(), DateTexts(clockAtReport), DayStem(clockAtReport));
  QVERIFY(View(report)->isReadOnly());
  QCOMPARE(View(report)->textCursor().position(), 0);
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestReportWindow::clipboardHoldsTheDatedReport() {
  const Moment moment{2004, 2, 28, 10, 0, 0};
  Session session(moment);
  session.openReportAt(moment);
  ReportWindow* report = session.report();
  Click(report, "copyButton");

  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied != nullptr);
  VerifyDatedDays(copied->text(), DateTexts(moment), DayStem(moment));
  QTextDocument html;
  html.setHtml(copied->html());
  VerifyDatedDays(html.toPlainText(), DateTexts(moment), DayStem(moment));
  for (const char* type : {"text/rtf", "application/rtf"}) {
    QTextDocument pasted;
    rtf::LoadBytes(copied->data(QString::fromLatin1(type)), pasted);
    QCOMPARE(pasted.toPlainText(), View(report)->toPlainText());
  }
  const QTextCursor selection = View(report)->textCursor();
  QCOMPARE(selection.selectionStart(), 0);
  QCOMPARE(selection.selectionEnd(), View(report)->document()->characterCount() - 1);
  QCOMPARE(session.errors.messages, QStringList{});
}

// The window is already shown when the template fails: it keeps the report of before.
void TestReportWindow::missingTemplateKeepsTheReport() {
  const Moment first{2004, 2, 28, 10, 0, 0};
  const Moment next{2004, 2, 29, 10, 0, 0};
  Session session(first);
  session.openReportAt(first);
  const QString before = View(session.report())->toPlainText();
  const QString missing = ReportTemplateName(DayStem(next));
  QVERIFY(QFile::remove(missing));

  session.openReportAt(next);
  QVERIFY(session.report()->isVisible());
  QCOMPARE(View(session.report())->toPlainText(), before);
  QCOMPARE(session.errors.messages.size(), 1);
  QVERIFY2(session.errors.messages.front().contains(missing), qPrintable(session.errors.messages.front()));
}

// «Назад» brings the Ziwu window back, also when it was hidden meanwhile.
void TestReportWindow::backShowsTheZiwuWindow() {
  const Moment moment{2004, 3, 5, 12, 0, 0};
  Session session(moment);
  session.openReportAt(moment);
  Click(session.report(), "backButton");
  QVERIFY(!session.report()->isVisible() && session.ziwu()->isVisible());

  Click(session.ziwu(), "reportButton");
  session.ziwu()->hide();
  Click(session.report(), "backButton");
  QVERIFY(!session.report()->isVisible() && session.ziwu()->isVisible());
}

// The switch of the Ziwu window reaches an open report at once: the ten days hold every
// day stem once, so each mode leaves its own number of double-hours without a point.
void TestReportWindow::followsTheFillSwitch_data() {
  QTest::addColumn<int>("steps");  ///< Down keys on the Ziwu window's switch
  QTest::addColumn<int>("closed");
  QTest::addColumn<QString>("note");
  QTest::newRow("not filled: the template") << 0 << 60 << QString();
  QTest::newRow("by combined days") << 1 << 24 << "по соединению дней";
  QTest::newRow("in full") << 2 << 0 << "по правилу 1-4-2-5-3-0";
}

void TestReportWindow::followsTheFillSwitch() {
  QFETCH(int, steps);
  QFETCH(int, closed);
  QFETCH(QString, note);
  const Moment moment{2004, 3, 1, 10, 0, 0};
  Session session(moment);
  session.openReportAt(moment);
  for (int i = 0; i < steps; ++i) QTest::keyClick(Find<QComboBox>(session.ziwu(), "fillBox"), Qt::Key_Down);
  const QString text = View(session.report())->toPlainText();
  QCOMPARE(text.count(QStringLiteral("открытых точек нет")), closed);
  // Each in the windows' dark red.
  const QTextDocument* document = View(session.report())->document();
  for (QTextCursor found = document->find(QStringLiteral("открытых точек нет")); !found.isNull();
       found = document->find(QStringLiteral("открытых точек нет"), found))
    QCOMPARE(found.charFormat().foreground().color(), QColor(0x99, 0x00, 0x00));
  if (!note.isEmpty()) QVERIFY(text.contains(note));
  VerifyDatedDays(text, DateTexts(moment), DayStem(moment));
  QCOMPARE(session.errors.messages, QStringList{});
}

// With a longitude the report lists each double-hour as the clock shows it that day, and
// says so, and where the day begins on the clock; in Moscow on 25 December 2026, 5:00—7:00
// by the sun is 5:29—7:29 by the clock.
// (The plain text gives the longitude's no-break spaces as spaces.)
void TestReportWindow::timesByTheClock() {
  const Moment clock{2026, 12, 25, 5, 30, 0};
  Session session(clock, 37.62, QTimeZone("Europe/Moscow"));
  session.openReportAt(clock);
  const QString text = View(session.report())->toPlainText();
  QVERIFY(text.contains(QStringLiteral("5:29—7:29")));
  QVERIFY(!text.contains(QStringLiteral("5:00—7:00")));
  QVERIFY(text.contains(QStringLiteral("По часам")));
  QVERIFY(
      text.contains(QStringLiteral("по часам компьютера; двойные часы — по истинному солнечному времени на долготе "
                                   "37,62° в. д.")));
  // The day begins at 23:00 by the sun, at 23:29 of the evening before by the clock.
  QVERIFY(text.contains(QStringLiteral("Сутки начинаются в 23:00 по солнцу, по часам — около 23:29 предыдущего дня.")));
  QVERIFY(!text.contains(QStringLiteral("первый час каждой даты")));
  VerifyDatedDays(text, DateTexts({2026, 12, 25, 5, 0, 0}), DayStem({2026, 12, 25, 5, 0, 0}));
  QCOMPARE(session.errors.messages, QStringList{});
}

// In the English edition the window, its buttons and the report it shows are English,
// from the English template of the first day, dated in English.
void TestReportWindow::inEnglish() {
  const EnglishEdition english;
  const Moment moment{2004, 3, 1, 10, 0, 0};
  Session session(moment);
  session.openReportAt(moment);
  ReportWindow* report = session.report();
  QCOMPARE(report->windowTitle(), "Table of the open points for the next 10 days");
  QStringList buttons;
  for (const char* name : {"copyButton", "printButton", "saveButton", "backButton"})
    buttons << Find<QPushButton>(report, name)->text().remove(u'&');
  QCOMPARE(buttons, (QStringList{"Copy", "Print…", "Save…", "Back"}));
  const QString text = View(report)->toPlainText();
  QVERIFY(text.startsWith(QStringLiteral("Table of the open points for the next 10 days\n")));
  QVERIFY(text.contains(QStringLiteral("\n1 March 2004 — heavenly stem of the day: Jǐ (6)\n")));
  QVERIFY(text.contains(QStringLiteral("\n10 March 2004 — heavenly stem of the day: Wù (5)\n")));
  QVERIFY(!text.contains(QStringLiteral("открытых")));
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
