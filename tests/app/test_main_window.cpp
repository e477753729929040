#include <QLabel>
#include <QPushButton>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "support/window_test.h"
#include "tortoise/tortoise_window.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : WindowSession {
  using WindowSession::WindowSession;

  // Leaves the main window for the about box and comes back, which takes a new moment.
  void ReturnToMainWindow() {
    Click(windows.set().main, "aboutButton");
    Click(windows.set().about, "okButton");
  }
};

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void showsTheSigns_data();
  void showsTheSigns();
  void guardAtStart_data();
  void guardAtStart();
  void guardOnLaterShowing();
  void reshowTakesANewMoment();
  void navigation();
  void brokenModuleStopsAtThePicture();
  void windowsHaveTheirCaptions();
};

void TestMainWindow::showsTheSigns_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QStringList>("expected");  // date line, day stem, day branch, hour stem, hour branch
  QTest::newRow("1 Jan 2000, 00:30") << Moment{2000, 1, 1, 0, 30, 0}
                                     << QStringList{"1 января 2000 года   0:30", "У (5)", "У (7)", "Жэнь (9)",
                                                    "Цзы (1)"};
  QTest::newRow("29 Feb 2004, 23:15: day of 1 March")
      << Moment{2004, 2, 29, 23, 15, 0}
      << QStringList{"29 февраля 2004 года   23:15", "Цзи (6)", "Мао (4)", "Цзя (1)", "Цзы (1)"};
}

void TestMainWindow::showsTheSigns() {
  QFETCH(Moment, moment);
  QFETCH(QStringList, expected);
  Session session(moment);
  const MainWindow* main = session.windows.set().main;
  QCOMPARE((QStringList{Text(main, "todayLabel"), Text(main, "dayStemLabel"), Text(main, "dayBranchLabel"),
                        Text(main, "hourStemLabel"), Text(main, "hourBranchLabel")}),
           expected);
  for (const char* picture : {"dayStemPicture", "dayBranchPicture", "hourStemPicture", "hourBranchPicture"})
    QCOMPARE(Picture(main, picture).size(), QSize(24, 24));
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestMainWindow::guardAtStart_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("31 Dec 1999") << Moment{1999, 12, 31, 23, 59, 0}
                               << "Дата на Вашем компьютере установлена неправильно.";
  QTest::newRow("1 Jan 2011") << Moment{2011, 1, 1, 0, 0, 0} << "Программа работает только до 2010 года.";
  QTest::newRow("1 Jan 2000, 00:00") << Moment{2000, 1, 1, 0, 0, 0} << "";
  QTest::newRow("31 Dec 2010, 23:59") << Moment{2010, 12, 31, 23, 59, 0} << "";
}

void TestMainWindow::guardAtStart() {
  QFETCH(Moment, moment);
  QFETCH(QString, refusal);
  Session session(moment);
  QCOMPARE(session.refusals, refusal.isEmpty() ? QStringList{} : QStringList{refusal});
  QCOMPARE(session.windows.dateRefused(), !refusal.isEmpty());
  // A refused year computes nothing and creates no other window.
  QCOMPARE(session.windows.set().about == nullptr, !refusal.isEmpty());
  if (!refusal.isEmpty()) QCOMPARE(Text(session.windows.set().main, "dayStemLabel"), QString());
}

void TestMainWindow::guardOnLaterShowing() {
  Session session({2010, 12, 31, 23, 59, 0});
  MainWindow* main = session.windows.set().main;
  main->show();
  session.clock.Set({2011, 1, 1, 0, 0, 0});
  session.ReturnToMainWindow();
  QCOMPARE(session.refusals, QStringList{"Программа работает только до 2010 года."});
  QCOMPARE(Text(main, "todayLabel"), "31 декабря 2010 года   23:59");
}

void TestMainWindow::reshowTakesANewMoment() {
  Session session({2004, 2, 29, 22, 30, 0});
  MainWindow* main = session.windows.set().main;
  main->show();
  session.clock.Set({2004, 2, 29, 23, 15, 0});
  Click(main, "ziwuButton");
  QVERIFY(!main->isVisible());
  QCOMPARE(Text(main, "todayLabel"), "29 февраля 2004 года   22:30");
  Click(session.windows.set().ziwu, "backButton");
  QVERIFY(main->isVisible());
  QCOMPARE(Text(main, "todayLabel"), "29 февраля 2004 года   23:15");
  QCOMPARE(Text(main, "dayStemLabel"), "Цзи (6)");
  QCOMPARE(session.windows.moment().Get(), (Moment{2004, 2, 29, 23, 15, 0}));
}

void TestMainWindow::navigation() {
  Session session({2005, 6, 15, 10, 0, 0});
  WindowSet& set = session.windows.set();
  set.main->show();
  Click(set.main, "ziwuButton");
  QVERIFY(set.ziwu->isVisible() && !set.main->isVisible());
  Click(set.ziwu, "backButton");
  QVERIFY(!set.ziwu->isVisible() && set.main->isVisible());
  Click(set.main, "tortoiseButton");
  QVERIFY(set.tortoise->isVisible() && !set.main->isVisible());
  Click(set.tortoise, "backButton");
  QVERIFY(!set.tortoise->isVisible() && set.main->isVisible());
  Click(set.main, "aboutButton");
  QVERIFY(set.about->isVisible() && !set.main->isVisible());
  QCOMPARE(QApplication::focusWidget() == Find(set.about, "okButton") || !set.about->isActiveWindow(), true);
  Click(set.about, "okButton");
  QVERIFY(!set.about->isVisible() && set.main->isVisible());
  QCOMPARE(Picture(set.about, "bannerPicture").size(), QSize(75, 200));
}

void TestMainWindow::brokenModuleStopsAtThePicture() {
  Session session({2005, 6, 15, 10, 0, 0});  // 7, 7, 8, 6
  MainWindow* main = session.windows.set().main;
  main->show();
  const QImage dayStemBefore = Picture(main, "dayStemPicture");
  session.files.CutInHalf("Kwzg.dll");
  session.clock.Set({2004, 1, 1, 12, 0, 0});  // 6, 4, 7, 7
  session.ReturnToMainWindow();
  QCOMPARE(session.errors.messages, QStringList{"Не найден рисунок GAN_06 в Kwzg.dll"});
  QVERIFY(main->isVisible());
  QCOMPARE(Text(main, "todayLabel"), "1 января 2004 года   12:0");
  QCOMPARE(Text(main, "dayStemLabel"), "Цзи (6)");
  // The fields after the failing picture keep what they showed.
  QCOMPARE(Picture(main, "dayStemPicture"), dayStemBefore);
  QCOMPARE(Text(main, "dayBranchLabel"), "У (7)");
  QCOMPARE(Text(main, "hourStemLabel"), "Синь (8)");
}

void TestMainWindow::windowsHaveTheirCaptions() {
  Session session({2005, 6, 15, 10, 0, 0});
  const WindowSet& set = session.windows.set();
  const struct {
    const QWidget* window;
    QString caption;
    QSize size;
  } expected[] = {
      {set.about, "О программе", {340, 240}},
      {set.tortoise, "Восемь методов Священной черепахи", {632, 397}},
      {set.ziwu, "Метод выливания и вливания Цзы-у по «небесным стволам»", {632, 397}},
      {set.fiveShu, "Таблица Пяти шу-точек", {632, 397}},
      {set.pointCard, "", {212, 377}},
      {set.eightVessels, "Таблица точек пересечения восьми сосудов", {632, 397}},
      {set.report, "Таблица открытых точек на ближайшие 10 дней", {632, 397}},
      {set.help, "", {632, 397}},
  };
  for (const auto& [window, caption, size] : expected) {
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
  }
  QVERIFY(set.main->windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
