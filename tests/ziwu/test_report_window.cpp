#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

#include "calendar/clock.h"
#include "calendar/day_hour_signs.h"
#include "formats/rtf/rich_text_file.h"
#include "shell/Unit_Main.h"
#include "shell/startup.h"
#include "shell/utf8.h"
#include "support/window_test.h"
#include "ziwu/Unit_ReportDays.h"
#include "ziwu/Unit_ZiWu.h"
#include "ziwu/ten_day_report.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : WindowSession {
  using WindowSession::WindowSession;
  TReportDays* report() { return windows.set().ReportDays; }
  TZiWu* ziwu() { return windows.set().ZiWu; }

  // The way a user gets there: the main window takes the moment, opens the Ziwu window,
  // whose «Расчет на 10 дней» opens the report.
  void OpenZiWuAt(const Moment& moment) {
    clock.Set(moment);
    if (ziwu()->isVisible()) Click(ziwu()->Button1);
    windows.set().MainForm->show();
    Click(windows.set().MainForm->Button3);
  }
  void OpenReportAt(const Moment& moment) {
    OpenZiWuAt(moment);
    Click(ziwu()->Button3);
  }
};

QStringList DateTexts(const Moment& moment) {
  QStringList texts;
  for (const QDate& date : ReportDates(moment)) texts << QLocale::system().toString(date, QLocale::ShortFormat);
  return texts;
}

// Each date once, in order, each followed on its line by the stem of its day.
void VerifyDatedDays(const QString& text, const QStringList& dates, Stem firstDayStem) {
  qsizetype from = 0;
  for (int k = 0; k < kReportDays; ++k) {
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
  void opensTheDaysOfTheZiWuWindow_data();
  void opensTheDaysOfTheZiWuWindow();
  void clipboardHoldsTheDatedReport();
  void missingTemplateKeepsTheReport();
  void stemOutOfRangeDoesNothing();
  void backShowsTheZiWuWindow();
};

void TestReportWindow::opensTheDaysOfTheZiWuWindow_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<Moment>("clockAtReport");
  QTest::addColumn<QDate>("first");

  QTest::newRow("5 Mar 2004, 23:30: 6 to 15 March")
      << Moment{2004, 3, 5, 23, 30, 0} << Moment{2004, 3, 5, 23, 30, 0} << QDate(2004, 3, 6);
  QTest::newRow("28 Feb 2004, 10:00: 29 February among them")
      << Moment{2004, 2, 28, 10, 0, 0} << Moment{2004, 2, 28, 10, 0, 0} << QDate(2004, 2, 28);
  // The Ziwu window still shows 5 March: the dates follow its moment, not the clock.
  QTest::newRow("clock past midnight since the main window: still from 5 March")
      << Moment{2004, 3, 5, 22, 0, 0} << Moment{2004, 3, 6, 0, 30, 0} << QDate(2004, 3, 5);
}

void TestReportWindow::opensTheDaysOfTheZiWuWindow() {
  QFETCH(Moment, moment);
  QFETCH(Moment, clockAtReport);
  QFETCH(QDate, first);
  Session session(moment);
  session.OpenZiWuAt(moment);
  session.clock.Set(clockAtReport);
  Click(session.ziwu()->Button3);

  const TReportDays* report = session.report();
  QVERIFY(report->isVisible() && session.ziwu()->isVisible());
  QCOMPARE(ReportDates(moment).front(), first);
  VerifyDatedDays(report->RichEdit1->toPlainText(), DateTexts(moment), DayStem(moment));
  QVERIFY(report->RichEdit1->isReadOnly());
  QCOMPARE(report->RichEdit1->textCursor().position(), 0);
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestReportWindow::clipboardHoldsTheDatedReport() {
  const Moment moment{2004, 2, 28, 10, 0, 0};
  Session session(moment);
  session.OpenReportAt(moment);
  TReportDays* report = session.report();
  Click(report->Button2);

  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied != nullptr);
  VerifyDatedDays(copied->text(), DateTexts(moment), DayStem(moment));
  QTextDocument html;
  html.setHtml(copied->html());
  VerifyDatedDays(html.toPlainText(), DateTexts(moment), DayStem(moment));
  for (const char* type : {"text/rtf", "application/rtf"}) {
    QTextDocument pasted;
    rtf::LoadBytes(copied->data(QString::fromLatin1(type)), pasted);
    QCOMPARE(pasted.toPlainText(), report->RichEdit1->toPlainText());
  }
  const QTextCursor selection = report->RichEdit1->textCursor();
  QCOMPARE(selection.selectionStart(), 0);
  QCOMPARE(selection.selectionEnd(), report->RichEdit1->document()->characterCount() - 1);
  QCOMPARE(session.errors.messages, QStringList{});
}

// The window is already shown when the template fails: it keeps the report of before.
void TestReportWindow::missingTemplateKeepsTheReport() {
  const Moment first{2004, 2, 28, 10, 0, 0};
  const Moment next{2004, 2, 29, 10, 0, 0};
  Session session(first);
  session.OpenReportAt(first);
  const QString before = session.report()->RichEdit1->toPlainText();
  const QString missing = ReportTemplateName(DayStem(next));
  QVERIFY(QFile::remove(missing));

  session.OpenReportAt(next);
  QVERIFY(session.report()->isVisible());
  QCOMPARE(session.report()->RichEdit1->toPlainText(), before);
  QCOMPARE(session.errors.messages.size(), 1);
  QVERIFY2(session.errors.messages.front().contains(missing), qPrintable(session.errors.messages.front()));
}

void TestReportWindow::stemOutOfRangeDoesNothing() {
  const Moment moment{2004, 3, 5, 23, 30, 0};
  Session session(moment);
  session.OpenReportAt(moment);
  const QString before = session.report()->RichEdit1->toPlainText();
  for (const Stem stem : {0, 11, -1}) session.report()->ShowReportFor(stem);
  QCOMPARE(session.report()->RichEdit1->toPlainText(), before);
  QCOMPARE(session.errors.messages, QStringList{});
}

// «Назад» brings the Ziwu window back, also when it was hidden meanwhile.
void TestReportWindow::backShowsTheZiWuWindow() {
  const Moment moment{2004, 3, 5, 12, 0, 0};
  Session session(moment);
  session.OpenReportAt(moment);
  Click(session.report()->Button1);
  QVERIFY(!session.report()->isVisible() && session.ziwu()->isVisible());

  Click(session.ziwu()->Button3);
  session.ziwu()->hide();
  Click(session.report()->Button1);
  QVERIFY(!session.report()->isVisible() && session.ziwu()->isVisible());
}

KORVEL_WINDOW_TEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
