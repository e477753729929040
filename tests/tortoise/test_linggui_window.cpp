#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendar/clock.h"
#include "reference/Unit_BaMai.h"
#include "reference/Unit_HelpText.h"
#include "shell/Unit_Main.h"
#include "shell/startup.h"
#include "support/window_test.h"
#include "tortoise/Unit_LingGui.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : WindowSession {
  using WindowSession::WindowSession;
  TLingGui* window() { return windows.set().LingGui; }

  // Opens the tortoise window from the main window, with a new moment.
  void Open() {
    windows.set().MainForm->show();
    Click(windows.set().MainForm->Button5);
  }
};

QString Text(const QWidget* window, const QString& name) { return window->findChild<QLabel*>(name)->text(); }

// Everything the window shows, for comparing two refreshes.
QStringList Contents(const TLingGui* window) {
  QStringList contents{window->Memo2->toPlainText()};
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    contents << label->objectName() + '=' + label->text();
    const QImage picture = label->pixmap().toImage();
    if (!picture.isNull())
      contents << label->objectName() + " picture " +
                      QString::number(qHashBits(picture.constBits(), static_cast<size_t>(picture.sizeInBytes())));
  }
  return contents;
}

}  // namespace

class TestLingGuiWindow : public QObject {
  Q_OBJECT

 private slots:
  void showsTheOpenPoint();
  void rowsRunIntoTheNextDay();
  void rowsFromTheFirstDoubleHour_data();
  void rowsFromTheFirstDoubleHour();
  void showingAgainKeepsTheMoment();
  void missingModuleStopsAtTheLargePicture();
  void buttons();
};

// 29 Feb 2004, 23:15: day 6/4, double-hour 1/1, 36 mod 6 = 0: Гун-сунь.
void TestLingGuiWindow::showsTheOpenPoint() {
  Session session({2004, 2, 29, 23, 15, 0});
  session.Open();
  TLingGui* window = session.window();
  QVERIFY(window->isVisible());
  QCOMPARE(window->Label_Point->text(), "Гун-сунь (RP.4)");
  QCOMPARE(window->Label_Mai->text(), "Чун-май");
  QCOMPARE(Text(window, "Label_DayGan"), "Цзи (6)");
  QCOMPARE(Text(window, "Label_HourZhi"), "Цзы (1)");
  QVERIFY(!window->Memo2->toPlainText().isEmpty());
  QCOMPARE(window->Image_T->pixmap().size(), QSize(24, 24));
  QCOMPARE(window->Image_Wen->pixmap().size(), QSize(64, 24));
  QCOMPARE(window->Image_Bmp->pixmap().size(), QSize(180, 216));
  QCOMPARE(session.errors.messages, QStringList{});
}

// 21:00—23:00 on a day 10/12 (14 Feb 2004): row 1 is 23:00—1:00 of day 1/1, 35 mod 9 = 8.
void TestLingGuiWindow::rowsRunIntoTheNextDay() {
  Session session({2004, 2, 14, 21, 30, 0});
  session.Open();
  const TLingGui* window = session.window();
  QCOMPARE(Text(window, "Label_DayGan"), "Гуй (10)");
  QCOMPARE(Text(window, "Label_NextHour"), "23:00—1:00");
  QCOMPARE(Text(window, "Label_Next"), "Нэй-гуань (MC.6)");
  QCOMPARE(Text(window, "Label_NextHour7"), "11:00—13:00");
}

void TestLingGuiWindow::rowsFromTheFirstDoubleHour_data() {
  QTest::addColumn<Moment>("moment");
  QTest::newRow("23:30, the day already the next one") << Moment{2004, 2, 14, 23, 30, 0};
  QTest::newRow("00:30 of that next day") << Moment{2004, 2, 15, 0, 30, 0};
}

void TestLingGuiWindow::rowsFromTheFirstDoubleHour() {
  QFETCH(Moment, moment);
  Session session(moment);
  session.Open();
  const TLingGui* window = session.window();
  QCOMPARE(Text(window, "Label_DayGan"), "Цзя (1)");
  QStringList times;
  for (const char* name : {"Label_NextHour", "Label_NextHour2", "Label_NextHour3", "Label_NextHour4", "Label_NextHour5",
                           "Label_NextHour6", "Label_NextHour7"})
    times << Text(window, name);
  QCOMPARE(times, (QStringList{"1:00—3:00", "3:00—5:00", "5:00—7:00", "7:00—9:00", "9:00—11:00", "11:00—13:00",
                               "13:00—15:00"}));
}

void TestLingGuiWindow::showingAgainKeepsTheMoment() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.Open();
  const QStringList first = Contents(session.window());
  Click(session.window()->Button2);
  session.clock.Set({2005, 6, 15, 19, 0, 0});
  session.windows.set().BaMai->hide();
  session.window()->show();
  QCOMPARE(Contents(session.window()), first);
}

void TestLingGuiWindow::missingModuleStopsAtTheLargePicture() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.Open();
  TLingGui* window = session.window();
  const QString rowBefore = Text(window, "Label_Next");
  QFile::remove(session.files.path("Klg.dll"));
  session.clock.Set({2004, 2, 29, 23, 15, 0});
  Click(window->Button1);
  Click(session.windows.set().MainForm->Button5);
  QCOMPARE(session.errors.messages, QStringList{"Не найден рисунок B_GONGSUN в Klg.dll"});
  QCOMPARE(window->Label_Point->text(), "Гун-сунь (RP.4)");
  QCOMPARE(window->Label_Mai->text(), "Чун-май");
  QCOMPARE(window->Memo2->toPlainText(), QString());
  QCOMPARE(Text(window, "Label_Next"), rowBefore);
}

void TestLingGuiWindow::buttons() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.Open();
  WindowSet& set = session.windows.set();
  QCOMPARE(QApplication::focusWidget() == session.window()->Button1 || !session.window()->isActiveWindow(), true);
  QCOMPARE(session.window()->focusWidget(), session.window()->Button1);
  // The help window stays open on the way to the table, and closes on the way back.
  Click(session.window()->Button3);
  QVERIFY(set.HelpText->isVisible());
  QCOMPARE(set.HelpText->windowTitle(), "Восемь методов Священной черепахи");
  Click(session.window()->Button2);
  QVERIFY(!session.window()->isVisible() && set.BaMai->isVisible() && set.HelpText->isVisible());
  set.BaMai->hide();
  session.window()->show();
  Click(session.window()->Button1);
  QVERIFY(!session.window()->isVisible() && !set.HelpText->isVisible() && set.MainForm->isVisible());
}

KORVEL_WINDOW_TEST_MAIN(TestLingGuiWindow)
#include "test_linggui_window.moc"
