#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "calendar/stems_branches.h"
#include "reference/eight_vessels_window.h"
#include "reference/help_window.h"
#include "support/readable_text.h"
#include "support/window_test.h"
#include "support/window_tour.h"
#include "tortoise/tortoise_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : MethodSession<TortoiseWindow> {
  explicit Session(const Moment& start, std::optional<double> longitude = std::nullopt,
                   const QTimeZone& zone = QTimeZone::utc())
      : MethodSession("tortoise", start, longitude, zone) {}
};

// Everything the window shows, for comparing two refreshes.
QStringList Contents(const TortoiseWindow* window) {
  QStringList contents{Find<QPlainTextEdit>(window, "descriptionBox")->toPlainText()};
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

class TestTortoiseWindow : public QObject {
  Q_OBJECT

 private slots:
  void showsTheOpenPoint();
  void rowsRunIntoTheNextDay();
  void rowsFromTheFirstDoubleHour_data();
  void rowsFromTheFirstDoubleHour();
  void showingAgainKeepsTheMoment();
  void missingModuleLeavesThePointEmpty();
  void buttons();
  void everyStateShowsItsWholeText();
  void everyDescriptionReadsToItsEnd();
  void fiveSwitch_data();
  void fiveSwitch();
};

// 29 Feb 2004, 23:15: day 6/4, double-hour 1/1, 36 mod 6 = 0: Гун-сунь.
void TestTortoiseWindow::showsTheOpenPoint() {
  Session session({2004, 2, 29, 23, 15, 0});
  session.open();
  TortoiseWindow* window = session.window();
  QVERIFY(window->isVisible());
  QCOMPARE(Text(window, "pointLabel"), "Гун-сунь (RP.4)");
  QCOMPARE(Text(window, "vesselLabel"), "Чун-май");
  QCOMPARE(Text(window, "dayStemLabel"), "Цзи (6)");
  QCOMPARE(Text(window, "hourBranchLabel"), "Цзы (1)");
  QVERIFY(!Find<QPlainTextEdit>(window, "descriptionBox")->toPlainText().isEmpty());
  QCOMPARE(Find<QLabel>(window, "trigramPicture")->pixmap().size(), QSize(24, 24));
  QCOMPARE(Find<QLabel>(window, "charactersPicture")->pixmap().size(), QSize(64, 24));
  QCOMPARE(Find<QLabel>(window, "locationPicture")->pixmap().size(), QSize(180, 216));
  QCOMPARE(session.errors.messages, QStringList{});
}

// 21:00—23:00 on a day 10/12 (14 Feb 2004): row 1 is 23:00—1:00 of day 1/1, 35 mod 9 = 8.
void TestTortoiseWindow::rowsRunIntoTheNextDay() {
  Session session({2004, 2, 14, 21, 30, 0});
  session.open();
  const TortoiseWindow* window = session.window();
  QCOMPARE(Text(window, "dayStemLabel"), "Гуй (10)");
  QCOMPARE(Text(window, "outlookTime1"), "23:00—1:00");
  QCOMPARE(Text(window, "outlookPoint1"), "Нэй-гуань (MC.6)");
  QCOMPARE(Text(window, "outlookTime7"), "11:00—13:00");
}

void TestTortoiseWindow::rowsFromTheFirstDoubleHour_data() {
  QTest::addColumn<Moment>("moment");
  QTest::newRow("23:30, the day already the next one") << Moment{2004, 2, 14, 23, 30, 0};
  QTest::newRow("00:30 of that next day") << Moment{2004, 2, 15, 0, 30, 0};
}

void TestTortoiseWindow::rowsFromTheFirstDoubleHour() {
  QFETCH(Moment, moment);
  Session session(moment);
  session.open();
  const TortoiseWindow* window = session.window();
  QCOMPARE(Text(window, "dayStemLabel"), "Цзя (1)");
  QStringList times;
  for (const char* name :
       {"outlookTime1", "outlookTime2", "outlookTime3", "outlookTime4", "outlookTime5", "outlookTime6", "outlookTime7"})
    times << Text(window, name);
  QCOMPARE(times, (QStringList{"1:00—3:00", "3:00—5:00", "5:00—7:00", "7:00—9:00", "9:00—11:00", "11:00—13:00",
                               "13:00—15:00"}));
}

void TestTortoiseWindow::showingAgainKeepsTheMoment() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.open();
  const QStringList first = Contents(session.window());
  Click(session.window(), "eightVesselsButton");
  session.clock.set({2005, 6, 15, 19, 0, 0});
  session.windows.set().eightVessels->hide();
  session.window()->show();
  QCOMPARE(Contents(session.window()), first);
}

// Without Klg.dll the point's texts and the outlook are the new moment's, its pictures and
// description empty, and the module is named once.
void TestTortoiseWindow::missingModuleLeavesThePointEmpty() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.open();
  TortoiseWindow* window = session.window();
  QFile::remove(session.files.path("Klg.dll"));
  session.clock.set({2004, 2, 29, 23, 15, 0});
  Click(window, "backButton");
  Click(session.windows.set().main, "tortoiseButton");
  QCOMPARE(session.errors.messages, QStringList{"Не удалось открыть модуль Klg.dll: нет такого файла"});
  QCOMPARE(Text(window, "pointLabel"), "Гун-сунь (RP.4)");
  QCOMPARE(Text(window, "vesselLabel"), "Чун-май");
  QCOMPARE(Text(window, "outlookPoint1"), "Цзу-линь-ци (VB.41)");
  QCOMPARE(Find<QPlainTextEdit>(window, "descriptionBox")->toPlainText(), QString());
  for (const char* picture : {"charactersPicture", "locationPicture", "trigramPicture"})
    QVERIFY2(Picture(window, picture).isNull(), picture);
  QVERIFY(!Picture(window, "dayStemPicture").isNull());
}

void TestTortoiseWindow::buttons() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.open();
  WindowSet& set = session.windows.set();
  QCOMPARE(QApplication::focusWidget() == Find<QPushButton>(session.window(), "backButton") ||
               !session.window()->isActiveWindow(),
           true);
  QCOMPARE(session.window()->focusWidget(), Find<QPushButton>(session.window(), "backButton"));
  // The help window stays open on the way to the table, and closes on the way back.
  Click(session.window(), "helpButton");
  QVERIFY(set.help->isVisible());
  QCOMPARE(set.help->windowTitle(), "Справка: Восемь методов Священной черепахи");
  Click(session.window(), "eightVesselsButton");
  QVERIFY(!session.window()->isVisible() && set.eightVessels->isVisible() && set.help->isVisible());
  set.eightVessels->hide();
  session.window()->show();
  Click(session.window(), "backButton");
  QVERIFY(!session.window()->isVisible() && !set.help->isVisible() && set.main->isVisible());
}

// The sixty days from 1 January 2001 carry the sixty day signs; with the twelve
// double-hours of each they are every state the window can show.
Moment StateMoment(int day, Branch branch) {
  return FromWallSeconds(ToWallSeconds({2001, 1, 1, branch == 1 ? 0 : 2 * (branch - 1), 30, 0}) +
                         std::int64_t{day} * 24 * 60 * 60);
}

// Every state the refresh can reach, through the main window's moment: no label cut
// short, and the controls where they stood for the first state.
void TestTortoiseWindow::everyStateShowsItsWholeText() {
  Session session({2001, 1, 1, 0, 30, 0});
  session.open();
  TortoiseWindow* window = session.window();
  const QStringList first = ClippedLabels(window);
  QCOMPARE(first, QStringList{});
  const QRect outlook = Find(window, "outlookPoint7")->geometry();
  for (int day = 0; day < 60; ++day)
    for (Branch branch = 1; branch <= kBranchCount; ++branch) {
      session.clock.set(StateMoment(day, branch));
      session.windows.set().main->refresh();
      window->refresh();
      const QStringList clipped = ClippedLabels(window);
      QVERIFY2(clipped.isEmpty(),
               qPrintable(QStringLiteral("day %1, double-hour %2: ").arg(day).arg(branch) + clipped.join(", ")));
      QCOMPARE(Find(window, "outlookPoint7")->geometry(), outlook);
    }
  QCOMPARE(session.errors.messages, QStringList{});
}

// Each of the eight points: the description from its start, its end within reach.
void TestTortoiseWindow::everyDescriptionReadsToItsEnd() {
  Session session({2001, 1, 1, 0, 30, 0});
  session.open();
  TortoiseWindow* window = session.window();
  auto* box = Find<QPlainTextEdit>(window, "descriptionBox");
  QSet<QString> points;
  for (int day = 0; day < 60 && points.size() < 8; ++day)
    for (Branch branch = 1; branch <= kBranchCount; ++branch) {
      session.clock.set(StateMoment(day, branch));
      session.windows.set().main->refresh();
      window->refresh();
      if (points.contains(Text(window, "pointLabel"))) continue;
      points << Text(window, "pointLabel");
      QVERIFY(!box->toPlainText().isEmpty());
      QVERIFY2(StartIsShown(box) && EndIsReachable(box), qPrintable(Text(window, "pointLabel")));
    }
  QCOMPARE(points.size(), 8);
}

// Remainder 5 by the switch, worked from the keyboard: Чжао-хай on every day, or on yin
// days Нэй-гуань; the outlook reads it the same way.
void TestTortoiseWindow::fiveSwitch_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<int>("steps");  ///< Down keys from «Чжао-хай во все дни»
  QTest::addColumn<QString>("point");
  const Moment yinDay{2004, 3, 1, 11, 10, 0};  // day Цзи Мао, 11:00—13:00: remainder 5
  const Moment yangDay{2004, 3, 2, 7, 10, 0};  // day Гэн Чэнь, 7:00—9:00: remainder 5
  QTest::newRow("yin day, the song's reading") << yinDay << 0 << "Чжао-хай (R.6)";
  QTest::newRow("yin day, the other reading") << yinDay << 1 << "Нэй-гуань (MC.6)";
  QTest::newRow("yang day, the other reading") << yangDay << 1 << "Чжао-хай (R.6)";
}

void TestTortoiseWindow::fiveSwitch() {
  QFETCH(Moment, moment);
  QFETCH(int, steps);
  QFETCH(QString, point);
  Session session(moment);
  session.open();
  TortoiseWindow* window = session.window();
  auto* box = Find<QComboBox>(window, "fiveBox");
  QCOMPARE(box->currentText(), "Чжао-хай во все дни");
  for (int i = 0; i < steps; ++i) QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(Text(window, "pointLabel"), point);
  QCOMPARE(ClippedLabels(window), QStringList{});
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestTortoiseWindow)
#include "test_tortoise_window.moc"
