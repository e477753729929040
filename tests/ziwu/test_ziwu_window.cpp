#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendar/clock.h"
#include "reference/Unit_HelpText.h"
#include "reference/Unit_WuShu.h"
#include "shell/Unit_Main.h"
#include "shell/colours.h"
#include "shell/startup.h"
#include "support/window_test.h"
#include "ziwu/Unit_ReportDays.h"
#include "ziwu/Unit_ZiWu.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// 1 January 2001 is a day of stem 1: its hour h lies in cell BranchOfHour(h).
constexpr Moment kCell1{2001, 1, 1, 0, 30, 0};
constexpr Moment kCell4{2001, 1, 1, 5, 30, 0};
constexpr Moment kCell6{2001, 1, 1, 9, 30, 0};
constexpr Moment kCell15{2001, 1, 2, 3, 30, 0};

struct Session : WindowSession {
  using WindowSession::WindowSession;
  TZiWu* window() { return windows.set().ZiWu; }

  // Opens the Ziwu window from the main window, which takes the clock's moment.
  void OpenAt(const Moment& moment) {
    clock.Set(moment);
    if (window()->isVisible()) Click(window()->Button1);
    windows.set().MainForm->show();
    Click(windows.set().MainForm->Button3);
  }
};

QLabel* Row(const TZiWu* window, const char* kind, int row) {
  return window->findChild<QLabel*>(QStringLiteral("Label_%1%2").arg(QString::fromLatin1(kind)).arg(row));
}

QStringList Rows(const TZiWu* window) {
  QStringList rows;
  for (int row = 1; row <= 7; ++row)
    rows << Row(window, "NextHour", row)->text() + ' ' + Row(window, "Next", row)->text();
  return rows;
}

bool IsRed(const QLabel* label) { return label->palette().color(QPalette::WindowText) == colours::kNotice; }

}  // namespace

class TestZiWuWindow : public QObject {
  Q_OBJECT

 private slots:
  void cellWithoutPoint();
  void cellWithPassingPoints();
  void nothingLeftOver();
  void dayBeginsAt23();
  void stemTenRunsIntoTheNextDay();
  void showingAgainKeepsTheMoment();
  void missingModuleStopsAtTheLocationPicture();
  void buttons();
};

void TestZiWuWindow::cellWithoutPoint() {
  Session session(kCell1);
  session.OpenAt(kCell1);
  const TZiWu* w = session.window();
  QVERIFY(w->Label_NoPoint->isVisible());
  QCOMPARE(w->Label_NoPoint->text(), "Открытых точек нет");
  QVERIFY(IsRed(w->Label_NoPoint));
  for (const QWidget* hidden : std::initializer_list<const QWidget*>{w->Label_Point, w->Label_Wushu, w->Label_Channel,
                                                                     w->Memo2, w->Image_Wen, w->Image_Bmp})
    QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
  QCOMPARE(w->Label10->text() + w->Label11->text() + w->Label12->text(), QString());
  QCOMPARE(w->Label_Duty->text(), "канала почек");
  QCOMPARE(Rows(w),
           (QStringList{"1:00—3:00 Син-цзянь (F.2)", "3:00—5:00 открытых точек нет", "5:00—7:00 Шэнь-мэнь (C.7) + ...",
                        "7:00—9:00 открытых точек нет", "9:00—11:00 Шан-цю (RP.5)", "11:00—13:00 открытых точек нет",
                        "13:00—15:00 Чи-цзэ (P.5)"}));
  for (int row = 1; row <= 7; ++row) QCOMPARE(IsRed(Row(w, "Next", row)), row % 2 == 0);
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestZiWuWindow::cellWithPassingPoints() {
  Session session(kCell4);
  session.OpenAt(kCell4);
  const TZiWu* w = session.window();
  QVERIFY(w->Label_Point->isVisible() && !w->Label_NoPoint->isVisible());
  QCOMPARE(w->Label_Point->text(), "Шэнь-мэнь (C.7)");
  QCOMPARE(w->Label_Wushu->text(), "точка-быстрина");
  QCOMPARE(w->Label_Channel->text(), "канала сердца");
  QCOMPARE((QStringList{w->Label10->text(), w->Label11->text(), w->Label12->text()}),
           (QStringList{"Проходит:", "Тай-си (R.3)", "Да-лин (MC.7)"}));
  QVERIFY(w->Memo2->toPlainText().contains("C.7"));
  QCOMPARE(w->Image_Wen->pixmap().size(), QSize(64, 24));
  QCOMPARE(w->Image_Bmp->pixmap().size(), QSize(180, 216));
  QCOMPARE(session.errors.messages, QStringList{});
}

// Each refresh shows exactly the current cell: the point or the notice, its own passing line.
void TestZiWuWindow::nothingLeftOver() {
  Session session(kCell4);
  session.OpenAt(kCell4);
  session.OpenAt(kCell1);
  TZiWu* w = session.window();
  QVERIFY(w->Label_NoPoint->isVisible() && !w->Image_Bmp->isVisible() && w->Label11->text().isEmpty());
  session.OpenAt(kCell15);
  QVERIFY(!w->Label_NoPoint->isVisible() && w->Image_Bmp->isVisible() && w->Memo2->isVisible());
  QCOMPARE(w->Label_Point->text(), "Сянь-гу (E.43)");
  QCOMPARE((QStringList{w->Label10->text(), w->Label11->text(), w->Label12->text()}),
           (QStringList{"Проходит:", "Цю-сюй (VB.40)", ""}));
  session.OpenAt(kCell6);
  QCOMPARE(w->Label_Point->text(), "Шан-цю (RP.5)");
  QCOMPARE(w->Label10->text() + w->Label11->text() + w->Label12->text(), QString());
  for (int row = 1; row <= 7; ++row)
    QCOMPARE(IsRed(Row(w, "Next", row)), Row(w, "Next", row)->text() == "открытых точек нет");
}

void TestZiWuWindow::dayBeginsAt23() {
  Session session(kCell4);
  session.OpenAt({2000, 12, 31, 23, 30, 0});  // already 1 January 2001, double-hour 1
  QCOMPARE(session.window()->findChild<QLabel*>("Label_DayGan")->text(), "Цзя (1)");
  QCOMPARE(session.window()->Label_Duty->text(), "канала почек");
  QVERIFY(session.window()->Label_NoPoint->isVisible());
}

// 10 January 2001 has stem 10; 21:30 is cell 120, whose rows run on into stem 1's day.
void TestZiWuWindow::stemTenRunsIntoTheNextDay() {
  Session session(kCell4);
  session.OpenAt({2001, 1, 10, 21, 30, 0});
  const TZiWu* w = session.window();
  QCOMPARE(w->Label_Point->text(), "Юн-цюань (R.1)");
  QCOMPARE(w->Label_Duty->text(), "канала почек");
  QCOMPARE(Rows(w).mid(0, 2), (QStringList{"23:00—1:00 открытых точек нет", "1:00—3:00 Син-цзянь (F.2)"}));
}

void TestZiWuWindow::showingAgainKeepsTheMoment() {
  Session session(kCell4);
  session.OpenAt(kCell4);
  const QStringList first = Rows(session.window()) << session.window()->Label_Point->text();
  Click(session.window()->Button2);
  session.clock.Set(kCell1);
  ShowOrRaise(session.window());
  QCOMPARE(Rows(session.window()) << session.window()->Label_Point->text(), first);
}

void TestZiWuWindow::missingModuleStopsAtTheLocationPicture() {
  Session session(kCell4);
  session.OpenAt(kCell15);
  TZiWu* w = session.window();
  const QImage charactersBefore = w->Image_Wen->pixmap().toImage();
  const QStringList rowsBefore = Rows(w);
  QFile::remove(session.files.path("Kzw.dll"));
  session.OpenAt(kCell4);
  QCOMPARE(session.errors.messages, QStringList{"Не найден рисунок B_SHENMEN в Kzw.dll"});
  QCOMPARE(w->Label_Point->text(), "Шэнь-мэнь (C.7)");
  QCOMPARE(w->Memo2->toPlainText(), QString());
  QCOMPARE(w->Image_Wen->pixmap().toImage(), charactersBefore);
  QCOMPARE(Rows(w), rowsBefore);
}

void TestZiWuWindow::buttons() {
  Session session(kCell4);
  session.OpenAt(kCell4);
  WindowSet& set = session.windows.set();
  TZiWu* w = session.window();
  QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->Button1));
  Click(w->Button4);
  QVERIFY(set.HelpText->isVisible());
  QCOMPARE(set.HelpText->windowTitle(), "Метод выливания и вливания Цзы-У по «небесным стволам»");
  Click(w->Button3);
  QVERIFY(set.ReportDays->isVisible() && w->isVisible() && set.HelpText->isVisible());
  Click(w->Button2);
  QVERIFY(!w->isVisible() && set.WuShu->isVisible() && set.HelpText->isVisible());
  ShowOrRaise(w);
  // "Назад" closes the help window and leaves the report open.
  Click(w->Button1);
  QVERIFY(!w->isVisible() && !set.HelpText->isVisible() && set.ReportDays->isVisible());
  QVERIFY(set.MainForm->isVisible());
}

KORVEL_WINDOW_TEST_MAIN(TestZiWuWindow)
#include "test_ziwu_window.moc"
