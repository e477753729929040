#include <QLabel>
#include <QPushButton>

#include "calendar/clock.h"
#include "reference/Unit_BaMai.h"
#include "reference/Unit_HelpText.h"
#include "reference/Unit_Point.h"
#include "reference/Unit_WuShu.h"
#include "shell/Unit_Main.h"
#include "shell/Unit_about.h"
#include "shell/startup.h"
#include "support/window_test.h"
#include "tortoise/Unit_LingGui.h"
#include "ziwu/Unit_ReportDays.h"
#include "ziwu/Unit_ZiWu.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

QString Text(const QWidget* window, const char* name) {
  const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

QImage Picture(const QWidget* window, const char* name) {
  const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->pixmap().toImage() : QImage();
}

struct Session : WindowSession {
  using WindowSession::WindowSession;

  // Leaves the main window for the about box and comes back, which takes a new moment.
  void ReturnToMainWindow() {
    Click(windows.set().MainForm->AboutButton);
    Click(windows.set().AboutBox->OKButton);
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
  const TMainForm* main = session.windows.set().MainForm;
  QCOMPARE((QStringList{Text(main, "Label_Today"), Text(main, "Label_DayGan"), Text(main, "Label_DayZhi"),
                        Text(main, "Label_HourGan"), Text(main, "Label_HourZhi")}),
           expected);
  for (const char* picture : {"Image_Dgan", "Image_Dzhi", "Image_Hgan", "Image_Hzhi"})
    QCOMPARE(Picture(main, picture).size(), QSize(24, 24));
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestMainWindow::guardAtStart_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("31 Dec 1900") << Moment{1900, 12, 31, 23, 59, 0}
                               << "Дата на Вашем компьютере установлена неправильно.";
  QTest::newRow("1 Jan 2100") << Moment{2100, 1, 1, 0, 0, 0} << "Программа работает только до 2099 года.";
  QTest::newRow("1 Jan 1901, 00:00") << Moment{1901, 1, 1, 0, 0, 0} << "";
  QTest::newRow("31 Dec 2099, 23:59") << Moment{2099, 12, 31, 23, 59, 0} << "";
}

void TestMainWindow::guardAtStart() {
  QFETCH(Moment, moment);
  QFETCH(QString, refusal);
  Session session(moment);
  QCOMPARE(session.refusals, refusal.isEmpty() ? QStringList{} : QStringList{refusal});
  QCOMPARE(session.windows.dateRefused(), !refusal.isEmpty());
  // A refused year computes nothing and creates no other window.
  QCOMPARE(session.windows.set().AboutBox == nullptr, !refusal.isEmpty());
  if (!refusal.isEmpty()) QCOMPARE(Text(session.windows.set().MainForm, "Label_DayGan"), QString());
}

void TestMainWindow::guardOnLaterShowing() {
  Session session({2099, 12, 31, 23, 59, 0});
  TMainForm* main = session.windows.set().MainForm;
  main->show();
  session.clock.Set({2100, 1, 1, 0, 0, 0});
  session.ReturnToMainWindow();
  QCOMPARE(session.refusals, QStringList{"Программа работает только до 2099 года."});
  QCOMPARE(Text(main, "Label_Today"), "31 декабря 2099 года   23:59");
}

void TestMainWindow::reshowTakesANewMoment() {
  Session session({2004, 2, 29, 22, 30, 0});
  TMainForm* main = session.windows.set().MainForm;
  main->show();
  session.clock.Set({2004, 2, 29, 23, 15, 0});
  Click(main->Button3);
  QVERIFY(!main->isVisible());
  QCOMPARE(Text(main, "Label_Today"), "29 февраля 2004 года   22:30");
  Click(session.windows.set().ZiWu->Button1);
  QVERIFY(main->isVisible());
  QCOMPARE(Text(main, "Label_Today"), "29 февраля 2004 года   23:15");
  QCOMPARE(Text(main, "Label_DayGan"), "Цзи (6)");
  QCOMPARE(session.windows.moment().Get(), (Moment{2004, 2, 29, 23, 15, 0}));
}

void TestMainWindow::navigation() {
  Session session({2005, 6, 15, 10, 0, 0});
  WindowSet& set = session.windows.set();
  set.MainForm->show();
  Click(set.MainForm->Button3);
  QVERIFY(set.ZiWu->isVisible() && !set.MainForm->isVisible());
  Click(set.ZiWu->Button1);
  QVERIFY(!set.ZiWu->isVisible() && set.MainForm->isVisible());
  Click(set.MainForm->Button5);
  QVERIFY(set.LingGui->isVisible() && !set.MainForm->isVisible());
  Click(set.LingGui->Button1);
  QVERIFY(!set.LingGui->isVisible() && set.MainForm->isVisible());
  Click(set.MainForm->AboutButton);
  QVERIFY(set.AboutBox->isVisible() && !set.MainForm->isVisible());
  QCOMPARE(QApplication::focusWidget() == set.AboutBox->OKButton || !set.AboutBox->isActiveWindow(), true);
  Click(set.AboutBox->OKButton);
  QVERIFY(!set.AboutBox->isVisible() && set.MainForm->isVisible());
  QCOMPARE(set.AboutBox->Image2->pixmap().size(), QSize(75, 200));
}

void TestMainWindow::brokenModuleStopsAtThePicture() {
  Session session({2005, 6, 15, 10, 0, 0});  // 7, 7, 8, 6
  TMainForm* main = session.windows.set().MainForm;
  main->show();
  const QImage dayStemBefore = Picture(main, "Image_Dgan");
  session.files.CutInHalf("Kwzg.dll");
  session.clock.Set({2004, 1, 1, 12, 0, 0});  // 6, 4, 7, 7
  session.ReturnToMainWindow();
  QCOMPARE(session.errors.messages, QStringList{"Не найден рисунок GAN_06 в Kwzg.dll"});
  QVERIFY(main->isVisible());
  QCOMPARE(Text(main, "Label_Today"), "1 января 2004 года   12:0");
  QCOMPARE(Text(main, "Label_DayGan"), "Цзи (6)");
  // The fields after the failing picture keep what they showed.
  QCOMPARE(Picture(main, "Image_Dgan"), dayStemBefore);
  QCOMPARE(Text(main, "Label_DayZhi"), "У (7)");
  QCOMPARE(Text(main, "Label_HourGan"), "Синь (8)");
}

void TestMainWindow::windowsHaveTheirCaptions() {
  Session session({2005, 6, 15, 10, 0, 0});
  const WindowSet& set = session.windows.set();
  const struct {
    const QWidget* window;
    QString caption;
    QSize size;
  } expected[] = {
      {set.AboutBox, "О программе", {340, 240}},
      {set.LingGui, "Восемь методов Священной черепахи", {632, 397}},
      {set.ZiWu, "Метод выливания и вливания Цзы-у по «небесным стволам»", {632, 397}},
      {set.WuShu, "Таблица Пяти шу-точек", {632, 397}},
      {set.Point, "", {212, 377}},
      {set.BaMai, "Таблица точек пересечения восьми сосудов", {632, 397}},
      {set.ReportDays, "Таблица открытых точек на ближайшие 10 дней", {632, 397}},
      {set.HelpText, "", {632, 397}},
  };
  for (const auto& [window, caption, size] : expected) {
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
  }
  QVERIFY(set.MainForm->windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
