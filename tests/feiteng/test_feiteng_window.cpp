#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "feiteng/feiteng_window.h"
#include "files/resource_module.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "support/readable_text.h"
#include "support/window_test.h"
#include "support/window_tour.h"
#include "widgets/point_link.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : MethodSession<FeitengWindow> {
  explicit Session(const Moment& start, std::optional<double> longitude = std::nullopt,
                   const QTimeZone& zone = QTimeZone::utc())
      : MethodSession("feiteng", start, longitude, zone) {}
};

QImage Shown(const FeitengWindow* window, const char* picture) {
  return Find<QLabel>(window, picture)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage FromModule(const char* module, const char* picture) {
  return ModulePicture(ResourceModule(QString::fromLatin1(module)), picture).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestFeitengWindow : public QObject {
  Q_OBJECT

 private slots:
  void showsTheOpenPointAndItsPartner_data();
  void showsTheOpenPointAndItsPartner();
  void fiveShuLinkOpensTheFiveShuCard_data();
  void fiveShuLinkOpensTheFiveShuCard();
  void everyHourStemShowsItsWholeText();
  void buttons();
};

void TestFeitengWindow::showsTheOpenPointAndItsPartner_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("point");
  QTest::addColumn<QString>("trigram");
  QTest::addColumn<QString>("trigramPicture");
  QTest::addColumn<QString>("partner");
  QTest::addColumn<QString>("vessel");
  QTest::addColumn<QString>("partnerVessel");
  QTest::addColumn<QString>("module");  ///< of the point's pictures
  QTest::addColumn<QString>("location");
  QTest::addColumn<QString>("firstNext");
  QTest::addColumn<int>("card");         ///< its description in Klg.dll
  QTest::addColumn<QString>("fiveShu");  ///< the link to its card as a five shu point
  // 29 Feb 2004, 23:15: the double-hour 甲子; the next, 乙丑.
  QTest::newRow("甲: Цянь opens Гун-сунь") << Moment{2004, 2, 29, 23, 15, 0} << "Гун-сунь (RP.4)"
                                           << "Цянь"
                                           << "T_QIAN"
                                           << "Нэй-гуань (MC.6)"
                                           << "Чун-май"
                                           << "Инь-вэй-май"
                                           << "Klg.dll"
                                           << "B_GONGSUN"
                                           << "Шэнь-май (V.62)" << 106 << "";
  // 1 Mar 2004, 15:10: day 己, so the double-hour 壬申; the next, 癸酉.
  QTest::newRow("壬: Цянь, as for 甲") << Moment{2004, 3, 1, 15, 10, 0} << "Гун-сунь (RP.4)"
                                       << "Цянь"
                                       << "T_QIAN"
                                       << "Нэй-гуань (MC.6)"
                                       << "Чун-май"
                                       << "Инь-вэй-май"
                                       << "Klg.dll"
                                       << "B_GONGSUN"
                                       << "Шэнь-май (V.62)" << 106 << "";
  // 29 Feb 2004, 9:10: day 戊, the double-hour 丁巳; the next, 戊午.
  QTest::newRow("丁: Дуй opens Чжао-хай") << Moment{2004, 2, 29, 9, 10, 0} << "Чжао-хай (R.6)"
                                          << "Дуй"
                                          << "T_DUI"
                                          << "Ле-цюэ (P.7)"
                                          << "Инь-цяо-май"
                                          << "Жэнь-май"
                                          << "Klg.dll"
                                          << "B_ZHAOHAI"
                                          << "Цзу-линь-ци (VB.41)" << 102 << "";
  // 29 Feb 2004, 17:10: the double-hour 辛酉; the next, 壬戌.
  // Хоу-си and Цзу-линь-ци are also five shu points, whose cards Kzw.dll holds; the
  // window shows their card as confluent points, as the tortoise does, and links the other.
  QTest::newRow("辛: Сюнь opens Хоу-си, its confluent card") << Moment{2004, 2, 29, 17, 10, 0} << "Хоу-си (IG.3)"
                                                             << "Сюнь"
                                                             << "T_XUN"
                                                             << "Шэнь-май (V.62)"
                                                             << "Ду-май"
                                                             << "Ян-цяо-май"
                                                             << "Klg.dll"
                                                             << "B_HOUXI"
                                                             << "Гун-сунь (RP.4)" << 107 << "Хоу-си (IG.3)";
  // 15 Jun 2005, 4:30: day 庚, the double-hour 戊寅; the next, 己卯.
  QTest::newRow("戊: Кань opens Цзу-линь-ци, its confluent card")
      << Moment{2005, 6, 15, 4, 30, 0} << "Цзу-линь-ци (VB.41)"
      << "Кань"
      << "T_KAN"
      << "Вай-гуань (TR.5)"
      << "Дай-май"
      << "Ян-вэй-май"
      << "Klg.dll"
      << "B_ZULINQI"
      << "Ле-цюэ (P.7)" << 104 << "Цзу-линь-ци (VB.41)";
}

void TestFeitengWindow::showsTheOpenPointAndItsPartner() {
  QFETCH(Moment, moment);
  QFETCH(QString, point);
  QFETCH(QString, trigram);
  QFETCH(QString, trigramPicture);
  QFETCH(QString, partner);
  QFETCH(QString, vessel);
  QFETCH(QString, partnerVessel);
  QFETCH(QString, module);
  QFETCH(QString, location);
  QFETCH(QString, firstNext);
  QFETCH(int, card);
  QFETCH(QString, fiveShu);
  Session session(moment);
  session.openAt(moment);
  const FeitengWindow* window = session.window();
  QCOMPARE(Text(window, "pointLabel"), point);
  QCOMPARE(Text(window, "trigramLabel"), trigram);
  QCOMPARE(Text(window, "partnerLabel"), partner);
  QCOMPARE(Text(window, "vesselLabel"), vessel);
  QCOMPARE(Text(window, "partnerVesselLabel"), partnerVessel);
  QCOMPARE(Text(window, "outlookPoint1"), firstNext);
  QCOMPARE(Shown(window, "trigramPicture"), FromModule("Klg.dll", qPrintable(trigramPicture)));
  QCOMPARE(Find<QLabel>(window, "trigramPicture")->accessibleName(), "триграмма " + trigram);
  QCOMPARE(Shown(window, "locationPicture"), FromModule(qPrintable(module), qPrintable(location)));
  QCOMPARE(Find<QPlainTextEdit>(window, "descriptionBox")->toPlainText(),
           ModuleText(ResourceModule(QStringLiteral("Klg.dll")), card));
  QCOMPARE(Find<QLabel>(window, "fiveShuLink")->isVisible(), !fiveShu.isEmpty());
  QCOMPARE(Find<QLabel>(window, "fiveShuCaption")->isVisible(), !fiveShu.isEmpty());
  if (!fiveShu.isEmpty()) QCOMPARE(Text(window, "fiveShuLink"), fiveShu);
  QCOMPARE(session.errors.messages, QStringList{});
}

// The link to Хоу-си's five shu card opens the point card, by the mouse or the keyboard;
// the flying eight stays open beside it.
void TestFeitengWindow::fiveShuLinkOpensTheFiveShuCard_data() {
  QTest::addColumn<int>("key");  // 0: the mouse
  QTest::newRow("by the mouse") << 0;
  QTest::newRow("by Enter") << int(Qt::Key_Return);
  QTest::newRow("by Space") << int(Qt::Key_Space);
}

void TestFeitengWindow::fiveShuLinkOpensTheFiveShuCard() {
  QFETCH(int, key);
  const Moment houxi{2004, 2, 29, 17, 10, 0};
  Session session(houxi);
  session.openAt(houxi);
  FeitengWindow* window = session.window();
  auto* link = Find<PointLink>(window, "fiveShuLink");
  QCOMPARE(link->focusPolicy(), Qt::StrongFocus);
  if (key == 0) {
    QTest::mouseClick(link, Qt::LeftButton);
  } else {
    QApplication::setActiveWindow(window);
    link->setFocus();
    QTest::keyClick(link, static_cast<Qt::Key>(key));
  }
  PointCard* card = session.windows.set().pointCard;
  QVERIFY(card->isVisible() && window->isVisible());
  QCOMPARE(card->windowTitle(), "Хоу-си (IG.3)");
  QCOMPARE(Find<QPlainTextEdit>(card, "descriptionBox")->toPlainText(),
           ModuleText(ResourceModule(QStringLiteral("Kzw.dll")), 228));
  // A point that is no five shu point leaves the link out of the tab order.
  session.openAt({2004, 2, 29, 23, 15, 0});
  QCOMPARE(link->focusPolicy(), Qt::NoFocus);
  QCOMPARE(session.errors.messages, QStringList{});
}

// Every hour stem of a day and a half: no text cut short, the outlook never moves.
void TestFeitengWindow::everyHourStemShowsItsWholeText() {
  Session session({2004, 2, 29, 23, 15, 0});
  FeitengWindow* window = session.window();
  session.openAt({2004, 2, 29, 23, 15, 0});
  const QRect outlook = Find(window, "outlookPoint7")->geometry();
  for (int hour = 0; hour < 36; hour += 2) {
    session.openAt({2004, 3, 1 + hour / 24, hour % 24, 10, 0});
    QVERIFY2(ClippedLabels(window).isEmpty(), qPrintable(ClippedLabels(window).join(", ")));
    QCOMPARE(Find(window, "outlookPoint7")->geometry(), outlook);
  }
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestFeitengWindow::buttons() {
  Session session({2004, 2, 29, 23, 15, 0});
  session.openAt({2004, 2, 29, 23, 15, 0});
  WindowSet& set = session.windows.set();
  QCOMPARE(session.window()->focusWidget(), Find<QPushButton>(session.window(), "backButton"));
  Click(session.window(), "helpButton");
  QVERIFY(set.help->isVisible());
  QCOMPARE(set.help->windowTitle(), "Справка: Восемь методов Фэй-тэн");
  Click(session.window(), "backButton");
  QVERIFY(!session.window()->isVisible() && !set.help->isVisible() && set.main->isVisible());
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestFeitengWindow)
#include "test_feiteng_window.moc"
