#include <qpa/qwindowsysteminterface.h>

#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/method_registry.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "feiteng/feiteng_window.h"
#include "nazi/nazi_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "support/english_edition.h"
#include "support/window_test.h"
#include "support/window_tour.h"
#include "tortoise/tortoise_window.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : WindowTour {
  using WindowTour::WindowTour;

  // Leaves the main window for the about box and comes back, which takes a new moment.
  void returnToMainWindow() {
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
  void quickStartCreatesTheRestAfterTheFirstFrame();
  void navigation();
  void brokenModuleLeavesThePicturesEmpty();
  void windowsHaveTheirCaptions();
  void closeFromTheWindowSystem_data();
  void closeFromTheWindowSystem();
  void closingTheMainWindowEndsTheProgram();
  void followsTheSunWhenAsked();
  void picturesHaveNames_data();
  void picturesHaveNames();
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
  QTest::addColumn<Edition>("edition");
  QTest::newRow("31 Dec 1900") << Moment{1900, 12, 31, 23, 59, 0} << "Дата на Вашем компьютере установлена неправильно."
                               << Edition::Russian;
  QTest::newRow("1 Jan 2100") << Moment{2100, 1, 1, 0, 0, 0} << "Программа работает только до 2099 года."
                              << Edition::Russian;
  QTest::newRow("1 Jan 2100, in English")
      << Moment{2100, 1, 1, 0, 0, 0} << "The program works only until the year 2099." << Edition::English;
  QTest::newRow("1 Jan 1901, 00:00") << Moment{1901, 1, 1, 0, 0, 0} << "" << Edition::Russian;
  QTest::newRow("31 Dec 2099, 23:59") << Moment{2099, 12, 31, 23, 59, 0} << "" << Edition::Russian;
}

void TestMainWindow::guardAtStart() {
  QFETCH(Moment, moment);
  QFETCH(QString, refusal);
  QFETCH(Edition, edition);
  std::optional<EnglishEdition> english;
  if (edition == Edition::English) english.emplace();
  Session session(moment);
  QCOMPARE(session.refusals, refusal.isEmpty() ? QStringList{} : QStringList{refusal});
  QCOMPARE(session.windows.dateRefused(), !refusal.isEmpty());
  // A refused year computes nothing and creates no other window.
  QCOMPARE(session.windows.set().about == nullptr, !refusal.isEmpty());
  if (!refusal.isEmpty()) QCOMPARE(Text(session.windows.set().main, "dayStemLabel"), QString());
}

void TestMainWindow::guardOnLaterShowing() {
  Session session({2099, 12, 31, 23, 59, 0});
  MainWindow* main = session.windows.set().main;
  main->show();
  session.clock.set({2100, 1, 1, 0, 0, 0});
  session.returnToMainWindow();
  QCOMPARE(session.refusals, QStringList{"Программа работает только до 2099 года."});
  QCOMPARE(Text(main, "todayLabel"), "31 декабря 2099 года   23:59");
}

void TestMainWindow::reshowTakesANewMoment() {
  Session session({2004, 2, 29, 22, 30, 0});
  MainWindow* main = session.windows.set().main;
  main->show();
  session.clock.set({2004, 2, 29, 23, 15, 0});
  Click(main, "ziwuButton");
  QVERIFY(!main->isVisible());
  QCOMPARE(Text(main, "todayLabel"), "29 февраля 2004 года   22:30");
  Click(session.windows.set().method("ziwu"), "backButton");
  QVERIFY(main->isVisible());
  QCOMPARE(Text(main, "todayLabel"), "29 февраля 2004 года   23:15");
  QCOMPARE(Text(main, "dayStemLabel"), "Цзи (6)");
  QCOMPARE(session.windows.moment().get(), (Moment{2004, 2, 29, 23, 15, 0}));
}

// The main window first; the rest once it is painted, whose first refresh still tells
// what could not be had.
void TestMainWindow::quickStartCreatesTheRestAfterTheFirstFrame() {
  const DataFolder files;
  QVERIFY(QFile::remove(files.path("Kzw.dll")));
  const ErrorRecorder errors;
  SimulatedClock clock({2026, 12, 25, 10, 59, 0}, SimulatedClock::Pace::Stopped);
  TimeSource time(clock, std::nullopt, QTimeZone::utc());
  const QTemporaryDir settingsFolder;
  KeptSettings settings{SettingsStorage(settingsFolder.filePath(QStringLiteral("Lomeran.conf")), MethodsForSettings())};
  Windows windows(
      time, [](const QString&) { QFAIL("the year is in range"); }, settings, {}, Windows::Creation::MainWindowFirst);
  QVERIFY(windows.set().about == nullptr && windows.set().methods.empty());
  QCOMPARE(errors.messages, QStringList{});
  windows.set().main->show();
  // The first frame, then what it asked for.
  QApplication::processEvents();
  QApplication::processEvents();
  QCOMPARE(windows.set().methods.size(), Methods().size());
  QVERIFY(windows.set().planner != nullptr);
  QVERIFY(!errors.messages.isEmpty());
  QVERIFY2(errors.messages.join(u'\n').contains(QStringLiteral("Kzw.dll")), qPrintable(errors.messages.join(u'\n')));
  Click(windows.set().main, "ziwuButton");
  QVERIFY(windows.set().method("ziwu")->isVisible());
}

void TestMainWindow::navigation() {
  Session session({2005, 6, 15, 10, 0, 0});
  WindowSet& set = session.windows.set();
  set.main->show();
  // Every method of the registry: its button opens its window, whose help is its own
  // topic, and «Назад» closes both and brings the main window back.
  for (const MethodEntry& method : Methods()) {
    const QByteArray button = QByteArray::fromStdString(std::string(method.key)) + "Button";
    MethodWindow* window = set.method(method.key);
    QCOMPARE(Find<QPushButton>(set.main, button.constData())->text().remove(u'&'), Utf8(method.button));
    Click(set.main, button.constData());
    QVERIFY2(window->isVisible() && !set.main->isVisible(), button.constData());
    QCOMPARE(window->windowTitle(), Utf8(method.title));
    Click(window, "helpButton");
    QVERIFY(set.help->isVisible());
    QCOMPARE(set.help->windowTitle(), "Справка: " + Utf8(method.help.title));
    Click(window, "backButton");
    QVERIFY(!window->isVisible() && !set.help->isVisible() && set.main->isVisible());
  }
  Click(set.main, "aboutButton");
  QVERIFY(set.about->isVisible() && !set.main->isVisible());
  QCOMPARE(QApplication::focusWidget() == Find(set.about, "okButton") || !set.about->isActiveWindow(), true);
  Click(set.about, "okButton");
  QVERIFY(!set.about->isVisible() && set.main->isVisible());
  QCOMPARE(Picture(set.about, "bannerPicture").size(), QSize(75, 200));
}

// A module cut short shows no sign's picture, says so once, and every text is the new moment's.
void TestMainWindow::brokenModuleLeavesThePicturesEmpty() {
  Session session({2005, 6, 15, 10, 0, 0});  // 7, 7, 8, 6
  MainWindow* main = session.windows.set().main;
  main->show();
  QVERIFY(!Picture(main, "dayStemPicture").isNull());
  session.files.cutInHalf("Kwzg.dll");
  session.clock.set({2004, 1, 1, 12, 0, 0});  // 6, 4, 7, 7
  session.returnToMainWindow();
  QCOMPARE(session.errors.messages,
           QStringList{"Не удалось открыть модуль Kwzg.dll: файл поврежден или не является модулем ресурсов"});
  QVERIFY(main->isVisible());
  QCOMPARE(Text(main, "todayLabel"), "1 января 2004 года   12:00");
  QCOMPARE(Text(main, "dayStemLabel"), "Цзи (6)");
  QCOMPARE(Text(main, "dayBranchLabel"), "Мао (4)");
  QCOMPARE(Text(main, "hourStemLabel"), "Гэн (7)");
  QCOMPARE(Text(main, "hourBranchLabel"), "У (7)");
  for (const char* picture : {"dayStemPicture", "dayBranchPicture", "hourStemPicture", "hourBranchPicture"})
    QVERIFY2(Picture(main, picture).isNull(), picture);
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
      {set.method("tortoise"), "Восемь методов Священной черепахи", {632, 397}},
      {set.method("ziwu"), "Метод выливания и вливания Цзы-У по «небесным стволам»", {632, 397}},
      {set.fiveShu, "Таблица Пяти шу-точек", {632, 397}},
      {set.pointCard, "", {212, 377}},
      {set.eightVessels, "Таблица точек слияния восьми сосудов", {632, 397}},
      {set.report, "Таблица открытых точек на ближайшие 10 дней", {632, 397}},
      {set.help, "", {632, 397}},
      {set.method("nazi"), "Метод выливания и вливания Цзы-У по «земным ветвям»", {632, 397}},
      {set.method("feiteng"), "Восемь методов Фэй-тэн", {632, 397}},
  };
  for (const auto& [window, caption, size] : expected) {
    QCOMPARE(window->windowTitle(), caption);
    // The title the window system shows is the caption alone, nothing appended.
    window->winId();
    QCOMPARE(window->windowHandle()->title(), caption);
    QCOMPARE(window->size(), size);
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
  }
  QVERIFY(set.main->windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(session.errors.messages, QStringList{});
}

// Alt+F4 or the task bar's «Закрыть» on a window without a close box does what its own
// button does, so some window always stays on the screen.
void TestMainWindow::closeFromTheWindowSystem_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("closed");
  QTest::addColumn<QStringList>("visibleAfter");
  QTest::newRow("about box: as its «OK»") << QStringList{"main/aboutButton"} << "about" << QStringList{"main"};
  QTest::newRow("Ziwu window: as «Назад»") << QStringList{"main/ziwuButton"} << "ziwu" << QStringList{"main"};
  QTest::newRow("tortoise window: as «Назад»")
      << QStringList{"main/tortoiseButton"} << "tortoise" << QStringList{"main"};
  QTest::newRow("five shu table: as «Назад»")
      << QStringList{"main/ziwuButton", "ziwu/fiveShuButton"} << "fiveShu" << QStringList{"ziwu"};
  QTest::newRow("eight vessels table: as «Назад»")
      << QStringList{"main/tortoiseButton", "tortoise/eightVesselsButton"} << "eightVessels" << QStringList{"tortoise"};
  QTest::newRow("ten-day report: as «Назад»")
      << QStringList{"main/ziwuButton", "ziwu/reportButton"} << "report" << QStringList{"ziwu"};
  QTest::newRow("point card: as «Закрыть»")
      << QStringList{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"} << "pointCard"
      << QStringList{"fiveShu"};
  QTest::newRow("Ziwu by the branches: as «Назад»") << QStringList{"main/naziButton"} << "nazi" << QStringList{"main"};
  QTest::newRow("flying eight methods: as «Назад»")
      << QStringList{"main/feitengButton"} << "feiteng" << QStringList{"main"};
  QTest::newRow("help window: as «Закрыть»")
      << QStringList{"main/ziwuButton", "ziwu/helpButton"} << "help" << QStringList{"ziwu"};
  QTest::newRow("help window beside a table")
      << QStringList{"main/tortoiseButton", "tortoise/eightVesselsButton", "eightVessels/helpButton"} << "help"
      << QStringList{"eightVessels"};
}

void TestMainWindow::closeFromTheWindowSystem() {
  QFETCH(QStringList, way);
  QFETCH(QString, closed);
  QFETCH(QStringList, visibleAfter);
  Session session({2005, 6, 15, 10, 0, 0});
  session.follow(way);
  QVERIFY(session.window(closed)->isVisible());
  // As the window manager's WM_DELETE_WINDOW arrives: a spontaneous close.
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
      session.window(closed)->windowHandle());
  QApplication::processEvents();
  QCOMPARE(session.visibleWindows(), visibleAfter);
  QCOMPARE(session.errors.messages, QStringList{});
}

// The main window has its close box: closing it ends the event loop, and the program,
// also while the report is still open beside it.
void TestMainWindow::closingTheMainWindowEndsTheProgram() {
  Session session({2005, 6, 15, 10, 0, 0});
  session.follow({"main/ziwuButton", "ziwu/reportButton", "ziwu/backButton"});
  QCOMPARE(session.visibleWindows(), (QStringList{"main", "report"}));
  QTimer::singleShot(0, session.set().main, [&] {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        session.set().main->windowHandle());
  });
  QTimer::singleShot(5000, session.set().main, [] { QApplication::exit(99); });
  QCOMPARE(QApplication::exec(), 0);
  QCOMPARE(session.visibleWindows(), QStringList{});
}

// With a longitude the date line keeps the clock's time and adds the sun's, and the signs,
// the method windows and the moment they share follow the sun: at 23:15 by Moscow's
// clock it is 22:33 there, still the last double-hour of 29 February.
void TestMainWindow::followsTheSunWhenAsked() {
  Session session({2004, 2, 29, 23, 15, 0}, 37.62, QTimeZone("Europe/Moscow"));
  const MainWindow* main = session.set().main;
  QCOMPARE(Text(main, "todayLabel"), "29 февраля 2004 года   23:15   солнечное время 22:33");
  QCOMPARE(Text(main, "dayStemLabel"), "У (5)");
  QCOMPARE(Text(main, "hourBranchLabel"), "Хай (12)");
  const Moment shared = session.windows.moment().get();
  QCOMPARE((QList<int>{shared.day, shared.hour, shared.minute}), (QList<int>{29, 22, 33}));
  session.follow({"main/ziwuButton"});
  QCOMPARE(Text(session.set().method("ziwu"), "hourBranchLabel"), "Хай (12)");
}

// A screen reader reads every picture: a sign's character and reading, a point's
// characters and name, where it lies, a trigram by its name, the banner's characters.
void TestMainWindow::picturesHaveNames_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QString>("name");
  // 29 Feb 2004, 23:15: day 6/4, double-hour 1/1; Ziwu cell 61, Ян-фу; the tortoise opens Гун-сунь.
  QTest::newRow("day stem") << QStringList{} << "main"
                            << "dayStemPicture"
                            << "己, Цзи";
  QTest::newRow("hour branch") << QStringList{} << "main"
                               << "hourBranchPicture"
                               << "子, Цзы";
  QTest::newRow("banner") << QStringList{"main/aboutButton"} << "about"
                          << "bannerPicture"
                          << "子午流注, Цзы-У лю-чжу";
  QTest::newRow("Ziwu point characters") << QStringList{"main/ziwuButton"} << "ziwu"
                                         << "charactersPicture"
                                         << "阳辅, Ян-фу (VB.38)";
  QTest::newRow("Ziwu point location") << QStringList{"main/ziwuButton"} << "ziwu"
                                       << "locationPicture"
                                       << "Ян-фу (VB.38), расположение";
  QTest::newRow("trigram") << QStringList{"main/tortoiseButton"} << "tortoise"
                           << "trigramPicture"
                           << "триграмма Цянь";
  QTest::newRow("tortoise point characters") << QStringList{"main/tortoiseButton"} << "tortoise"
                                             << "charactersPicture"
                                             << "公孙, Гун-сунь (RP.4)";
  QTest::newRow("card location") << QStringList{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"}
                                 << "pointCard"
                                 << "locationPicture"
                                 << "Шао-шан (P.11), расположение";
}

void TestMainWindow::picturesHaveNames() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, picture);
  QFETCH(QString, name);
  Session session({2004, 2, 29, 23, 15, 0});
  session.follow(way);
  const QWidget* shown = session.window(window);
  QCOMPARE(Find<QLabel>(shown, qPrintable(picture))->accessibleName(), name);
  for (const QLabel* label : shown->findChildren<QLabel*>())
    if (!label->pixmap().isNull()) QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(label->objectName()));
}

KORVEL_WINDOW_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
