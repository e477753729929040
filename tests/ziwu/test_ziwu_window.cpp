#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeZone>

#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "styles/colours.h"
#include "support/english_edition.h"
#include "support/readable_text.h"
#include "support/window_test.h"
#include "support/window_tour.h"
#include "text/utf8.h"
#include "widgets/point_link.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_table.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// 1 January 2001 is a day of stem 1: its hour h lies in cell BranchOfHour(h).
constexpr Moment kCell1{2001, 1, 1, 0, 30, 0};
constexpr Moment kCell4{2001, 1, 1, 5, 30, 0};
constexpr Moment kCell6{2001, 1, 1, 9, 30, 0};
constexpr Moment kCell15{2001, 1, 2, 3, 30, 0};

// 1 January 2001 and the nine days after it carry stems 1 to 10; double-hour b begins at
// 2(b − 1) o'clock, the first at 23:00 of the day before.
Moment CellMoment(int cell) {
  const int stem = (cell - 1) / kBranchCount + 1;
  const int branch = (cell - 1) % kBranchCount + 1;
  return {2001, 1, stem, branch == 1 ? 0 : 2 * (branch - 1), 30, 0};
}

// Where every control the window shows stands.
QStringList Geometries(const QWidget* window) {
  QStringList places;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    places << QStringLiteral("%1 %2,%3 %4x%5")
                  .arg(widget->objectName())
                  .arg(place.x())
                  .arg(place.y())
                  .arg(place.width())
                  .arg(place.height());
  }
  return places;
}

struct Session : MethodSession<ZiwuWindow> {
  explicit Session(const Moment& start, std::optional<double> longitude = std::nullopt,
                   const QTimeZone& zone = QTimeZone::utc())
      : MethodSession("ziwu", start, longitude, zone) {}
};

QLabel* Row(const ZiwuWindow* window, const char* kind, int row) {
  return window->findChild<QLabel*>(QStringLiteral("outlook%1%2").arg(QString::fromLatin1(kind)).arg(row));
}

QStringList Rows(const ZiwuWindow* window) {
  QStringList rows;
  for (int row = 1; row <= 7; ++row) rows << Row(window, "Time", row)->text() + ' ' + Row(window, "Point", row)->text();
  return rows;
}

bool IsRed(const QLabel* label) { return label->palette().color(QPalette::WindowText) == colours::kNotice; }

}  // namespace

class TestZiwuWindow : public QObject {
  Q_OBJECT

 private slots:
  void cellWithoutPoint();
  void cellWithPassingPoints();
  void passingPointsOpenTheirCards_data();
  void passingPointsOpenTheirCards();
  void plainWithoutPassingPoints();
  void outlookNamesThePassingPoints();
  void nothingLeftOver();
  void dayBeginsAt23();
  void stemTenRunsIntoTheNextDay();
  void showingAgainKeepsTheMoment();
  void missingModuleLeavesThePointEmpty();
  void buttons();
  void everyCellShowsItsWholeText_data();
  void everyCellShowsItsWholeText();
  void everyDescriptionReadsToItsEnd();
  void fillSwitch_data();
  void fillSwitch();
  void outlookByTheClock();
  void inEnglish();
};

void TestZiwuWindow::cellWithoutPoint() {
  Session session(kCell1);
  session.openAt(kCell1);
  const ZiwuWindow* w = session.window();
  QVERIFY(Find<QLabel>(w, "noPointLabel")->isVisible());
  QCOMPARE(Text(w, "noPointLabel"), "Открытых точек нет");
  QVERIFY(IsRed(Find<QLabel>(w, "noPointLabel")));
  for (const QWidget* hidden :
       std::initializer_list<const QWidget*>{Find<QLabel>(w, "pointLabel"), Find<QLabel>(w, "fiveShuTypeLabel"),
                                             Find<QLabel>(w, "channelLabel"), Find<QPlainTextEdit>(w, "descriptionBox"),
                                             Find<QLabel>(w, "charactersPicture"), Find<QLabel>(w, "locationPicture")})
    QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
  QCOMPARE(Text(w, "passingCaption") + Text(w, "firstPassingLabel") + Text(w, "secondPassingLabel"), QString());
  QCOMPARE(Text(w, "dutyLabel"), "канала почек");
  QCOMPARE(Rows(w),
           (QStringList{"1:00—3:00 Син-цзянь (F.2)", "3:00—5:00 открытых точек нет", "5:00—7:00 Шэнь-мэнь (C.7) + ...",
                        "7:00—9:00 открытых точек нет", "9:00—11:00 Шан-цю (RP.5)", "11:00—13:00 открытых точек нет",
                        "13:00—15:00 Чи-цзэ (P.5)"}));
  for (int row = 1; row <= 7; ++row) QCOMPARE(IsRed(Row(w, "Point", row)), row % 2 == 0);
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestZiwuWindow::cellWithPassingPoints() {
  Session session(kCell4);
  session.openAt(kCell4);
  const ZiwuWindow* w = session.window();
  QVERIFY(Find<QLabel>(w, "pointLabel")->isVisible() && !Find<QLabel>(w, "noPointLabel")->isVisible());
  QCOMPARE(Text(w, "pointLabel"), "Шэнь-мэнь (C.7)");
  QCOMPARE(Text(w, "fiveShuTypeLabel"), "точка-быстрина");
  QCOMPARE(Text(w, "channelLabel"), "канала сердца");
  QCOMPARE((QStringList{Text(w, "passingCaption"), Text(w, "firstPassingLabel"), Text(w, "secondPassingLabel")}),
           (QStringList{"Проходит:", "Тай-си (R.3)", "Да-лин (MC.7)"}));
  QVERIFY(Find<QPlainTextEdit>(w, "descriptionBox")->toPlainText().startsWith("Шэнь-мэнь (神门"));
  QCOMPARE(Find<QLabel>(w, "charactersPicture")->pixmap().size(), QSize(64, 24));
  QCOMPARE(Find<QLabel>(w, "locationPicture")->pixmap().size(), QSize(180, 216));
  QCOMPARE(session.errors.messages, QStringList{});
}

// 15 June 2005, 16:00: Цзу-линь-ци opens and Хэ-гу passes with it, whose card warns of
// pregnancy; 1 January 2001, 5:30: Шэнь-мэнь with Тай-си and Да-лин. Each passing point
// opens its card by the mouse, Enter and Space, and the window stays open beside it.
void TestZiwuWindow::passingPointsOpenTheirCards_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("link");
  QTest::addColumn<QString>("point");
  QTest::addColumn<int>("key");  // 0: the mouse
  const Moment hegu{2005, 6, 15, 16, 0, 0};
  QTest::newRow("Хэ-гу by the mouse") << hegu << "firstPassingLabel"
                                      << "Хэ-гу (GI.4)" << 0;
  QTest::newRow("Хэ-гу by Enter") << hegu << "firstPassingLabel"
                                  << "Хэ-гу (GI.4)" << int(Qt::Key_Return);
  QTest::newRow("Хэ-гу by Space") << hegu << "firstPassingLabel"
                                  << "Хэ-гу (GI.4)" << int(Qt::Key_Space);
  QTest::newRow("Тай-си, the first of two") << kCell4 << "firstPassingLabel"
                                            << "Тай-си (R.3)" << 0;
  QTest::newRow("Да-лин, the second, by Enter") << kCell4 << "secondPassingLabel"
                                                << "Да-лин (MC.7)" << int(Qt::Key_Enter);
}

void TestZiwuWindow::passingPointsOpenTheirCards() {
  QFETCH(Moment, moment);
  QFETCH(QString, link);
  QFETCH(QString, point);
  QFETCH(int, key);
  Session session(moment);
  session.openAt(moment);
  ZiwuWindow* w = session.window();
  auto* passing = Find<PointLink>(w, qPrintable(link));
  QCOMPARE(passing->text(), point);
  QCOMPARE(passing->focusPolicy(), Qt::StrongFocus);
  QVERIFY(passing->font().underline());
  PointCard* card = session.windows.set().pointCard;
  QVERIFY(!card->isVisible());
  if (key == 0) {
    QTest::mouseClick(passing, Qt::LeftButton);
  } else {
    QApplication::setActiveWindow(w);
    passing->setFocus();
    QVERIFY(passing->hasFocus());
    QTest::keyClick(passing, static_cast<Qt::Key>(key));
  }
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), point);
  QVERIFY(w->isVisible());
  if (point.startsWith(QStringLiteral("Хэ-гу")))
    QVERIFY(Find<QPlainTextEdit>(card, "descriptionBox")->toPlainText().contains(QStringLiteral("беремен")));
  QCOMPARE(session.errors.messages, QStringList{});
}

// Without passing points the links are empty and out of the tab order, after a cell
// that had them.
void TestZiwuWindow::plainWithoutPassingPoints() {
  Session session(kCell4);
  session.openAt(kCell4);
  session.openAt(kCell6);
  ZiwuWindow* w = session.window();
  for (const char* name : {"firstPassingLabel", "secondPassingLabel"}) {
    auto* passing = Find<PointLink>(w, name);
    QVERIFY2(passing->text().isEmpty() && passing->key().isEmpty(), name);
    QCOMPARE(passing->focusPolicy(), Qt::NoFocus);
  }
  QTest::mouseClick(Find<PointLink>(w, "firstPassingLabel"), Qt::LeftButton);
  QVERIFY(!session.windows.set().pointCard->isVisible());
}

// " + ..." only marks that points pass; the row's tooltip and its name for a screen reader
// say which, and a row without them says only that it is a link, whatever the refresh
// before showed.
void TestZiwuWindow::outlookNamesThePassingPoints() {
  Session session(kCell1);
  session.openAt(kCell1);
  const ZiwuWindow* w = session.window();
  QLabel* shenmen = Row(w, "Point", 3);
  QCOMPARE(shenmen->text(), "Шэнь-мэнь (C.7) + ...");
  QCOMPARE(shenmen->toolTip(), "Проходит: Тай-си (R.3), Да-лин (MC.7)");
  QCOMPARE(shenmen->accessibleName(), "Шэнь-мэнь (C.7), проходит: Тай-си (R.3), Да-лин (MC.7)");
  QCOMPARE(Row(w, "Point", 1)->toolTip(), "Открыть карточку точки");
  QCOMPARE(Row(w, "Point", 1)->accessibleName(), "Син-цзянь (F.2)");
  session.openAt(CellMoment(3));
  QCOMPARE(Row(w, "Point", 1)->text(), "Шэнь-мэнь (C.7) + ...");
  QCOMPARE(Row(w, "Point", 1)->toolTip(), "Проходит: Тай-си (R.3), Да-лин (MC.7)");
  QCOMPARE(Row(w, "Point", 3)->toolTip(), "Открыть карточку точки");
}

// Each refresh shows exactly the current cell: the point or the notice, its own passing line.
void TestZiwuWindow::nothingLeftOver() {
  Session session(kCell4);
  session.openAt(kCell4);
  session.openAt(kCell1);
  ZiwuWindow* w = session.window();
  QVERIFY(Find<QLabel>(w, "noPointLabel")->isVisible() && !Find<QLabel>(w, "locationPicture")->isVisible() &&
          Text(w, "firstPassingLabel").isEmpty());
  session.openAt(kCell15);
  QVERIFY(!Find<QLabel>(w, "noPointLabel")->isVisible() && Find<QLabel>(w, "locationPicture")->isVisible() &&
          Find<QPlainTextEdit>(w, "descriptionBox")->isVisible());
  QCOMPARE(Text(w, "pointLabel"), "Сянь-гу (E.43)");
  QCOMPARE((QStringList{Text(w, "passingCaption"), Text(w, "firstPassingLabel"), Text(w, "secondPassingLabel")}),
           (QStringList{"Проходит:", "Цю-сюй (VB.40)", ""}));
  session.openAt(kCell6);
  QCOMPARE(Text(w, "pointLabel"), "Шан-цю (RP.5)");
  QCOMPARE(Text(w, "passingCaption") + Text(w, "firstPassingLabel") + Text(w, "secondPassingLabel"), QString());
  for (int row = 1; row <= 7; ++row)
    QCOMPARE(IsRed(Row(w, "Point", row)), Row(w, "Point", row)->text() == "открытых точек нет");
}

void TestZiwuWindow::dayBeginsAt23() {
  Session session(kCell4);
  session.openAt({2000, 12, 31, 23, 30, 0});  // already 1 January 2001, double-hour 1
  QCOMPARE(session.window()->findChild<QLabel*>("dayStemLabel")->text(), "Цзя (1)");
  QCOMPARE(Text(session.window(), "dutyLabel"), "канала почек");
  QVERIFY(Find<QLabel>(session.window(), "noPointLabel")->isVisible());
}

// 10 January 2001 has stem 10; 21:30 is cell 120, whose rows run on into stem 1's day.
void TestZiwuWindow::stemTenRunsIntoTheNextDay() {
  Session session(kCell4);
  session.openAt({2001, 1, 10, 21, 30, 0});
  const ZiwuWindow* w = session.window();
  QCOMPARE(Text(w, "pointLabel"), "Юн-цюань (R.1)");
  QCOMPARE(Text(w, "dutyLabel"), "канала почек");
  QCOMPARE(Rows(w).mid(0, 2), (QStringList{"23:00—1:00 открытых точек нет", "1:00—3:00 Син-цзянь (F.2)"}));
}

void TestZiwuWindow::showingAgainKeepsTheMoment() {
  Session session(kCell4);
  session.openAt(kCell4);
  const QStringList first = Rows(session.window()) << Text(session.window(), "pointLabel");
  Click(session.window(), "fiveShuButton");
  session.clock.set(kCell1);
  ShowOrRaise(session.window());
  QCOMPARE(Rows(session.window()) << Text(session.window(), "pointLabel"), first);
}

// Without Kzw.dll the cell's texts and the outlook are the new moment's, the point's
// pictures and description empty, and the module is named once.
void TestZiwuWindow::missingModuleLeavesThePointEmpty() {
  Session session(kCell4);
  session.openAt(kCell15);
  ZiwuWindow* w = session.window();
  const QStringList rowsAtCell15 = Rows(w);
  QFile::remove(session.files.path("Kzw.dll"));
  session.openAt(kCell4);
  QCOMPARE(session.errors.messages, QStringList{"Не удалось открыть модуль Kzw.dll: нет такого файла"});
  QCOMPARE(Text(w, "pointLabel"), "Шэнь-мэнь (C.7)");
  QCOMPARE(Find<QPlainTextEdit>(w, "descriptionBox")->toPlainText(), QString());
  QVERIFY(Picture(w, "charactersPicture").isNull());
  QVERIFY(Picture(w, "locationPicture").isNull());
  QVERIFY(Rows(w) != rowsAtCell15);
  QVERIFY(!Picture(w, "dayStemPicture").isNull());
}

void TestZiwuWindow::buttons() {
  Session session(kCell4);
  session.openAt(kCell4);
  WindowSet& set = session.windows.set();
  ZiwuWindow* w = session.window();
  QCOMPARE(w->focusWidget(), static_cast<QWidget*>(Find<QPushButton>(w, "backButton")));
  Click(w, "helpButton");
  QVERIFY(set.help->isVisible());
  QCOMPARE(set.help->windowTitle(), "Справка: Метод выливания и вливания Цзы-У по «небесным стволам»");
  Click(w, "reportButton");
  QVERIFY(set.report->isVisible() && w->isVisible() && set.help->isVisible());
  Click(w, "fiveShuButton");
  QVERIFY(!w->isVisible() && set.fiveShu->isVisible() && set.help->isVisible());
  ShowOrRaise(w);
  // "Назад" closes the help window and leaves the report open.
  Click(w, "backButton");
  QVERIFY(!w->isVisible() && !set.help->isVisible() && set.report->isVisible());
  QVERIFY(set.main->isVisible());
}

// All 120 cells, in both orders: no label cut short, and every control in the same place
// whatever was shown before.
void TestZiwuWindow::everyCellShowsItsWholeText_data() {
  QTest::addColumn<int>("steps");  ///< Down keys on the switch from «не заполнять»
  QTest::newRow("closed hours not filled") << 0;
  QTest::newRow("by combined days") << 1;
  QTest::newRow("in full") << 2;
}

void TestZiwuWindow::everyCellShowsItsWholeText() {
  QFETCH(int, steps);
  Session session(kCell1);
  ZiwuWindow* w = session.window();
  session.openAt(kCell1);
  for (int i = 0; i < steps; ++i) QTest::keyClick(Find<QComboBox>(w, "fillBox"), Qt::Key_Down);
  QList<QStringList> upwards;
  for (int cell = 1; cell <= kZiwuCells; ++cell) {
    session.openAt(CellMoment(cell));
    QCOMPARE(Text(w, "dayStemLabel"), Utf8(StemName((cell - 1) / kBranchCount + 1)));
    QVERIFY2(ClippedLabels(w).isEmpty(),
             qPrintable(QStringLiteral("cell %1: ").arg(cell) + ClippedLabels(w).join(", ")));
    upwards << Geometries(w);
  }
  for (int cell = kZiwuCells; cell >= 1; --cell) {
    session.openAt(CellMoment(cell));
    QCOMPARE(Geometries(w), upwards[cell - 1]);
  }
  QCOMPARE(session.errors.messages, QStringList{});
}

// The box keeps its size and shows each description from its start, with the end in
// reach of the scroll bar.
void TestZiwuWindow::everyDescriptionReadsToItsEnd() {
  Session session(kCell1);
  ZiwuWindow* w = session.window();
  auto* box = Find<QPlainTextEdit>(w, "descriptionBox");
  session.openAt(CellMoment(2));
  const QSize size = box->size();
  for (int cell = 1; cell <= kZiwuCells; ++cell) {
    if (!ZiwuCellAt(cell).hasPoint()) continue;
    session.openAt(CellMoment(cell));
    QVERIFY(!box->toPlainText().isEmpty());
    QVERIFY2(StartIsShown(box), qPrintable(QString::number(cell)));
    QVERIFY2(EndIsReachable(box), qPrintable(QString::number(cell)));
    QCOMPARE(box->size(), size);
  }
}

// The switch, as a user works it from the keyboard: the closed hours fill at once, the
// cell says how, and the classical open cells keep their points.
void TestZiwuWindow::fillSwitch_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<int>("steps");      ///< Down keys from «не заполнять»
  QTest::addColumn<QString>("point");  ///< empty: no point opens
  QTest::addColumn<QString>("note");
  const Moment closedOnBothDays{2004, 3, 1, 11, 10, 0};  // day Цзи, У (7): only the rule fills it
  const Moment closedHere{2004, 2, 29, 21, 15, 0};       // day У, Хай (12): its combined day Гуй is open
  const Moment open{2004, 3, 1, 3, 30, 0};               // day Цзи, Инь (3): Сяо-хай (IG.8)
  QTest::newRow("not filled: closed") << closedOnBothDays << 0 << QString() << QString();
  QTest::newRow("combined days: still closed") << closedOnBothDays << 1 << QString() << QString();
  QTest::newRow("in full: by the rule") << closedOnBothDays << 2 << "Ян-си (GI.5)"
                                        << "по правилу 1-4-2-5-3-0";
  QTest::newRow("combined days: the partner's point") << closedHere << 1 << "Юн-цюань (R.1)"
                                                      << "по соединению дней";
  QTest::newRow("in full: combined days first") << closedHere << 2 << "Юн-цюань (R.1)"
                                                << "по соединению дней";
  QTest::newRow("an open cell keeps its point") << open << 2 << "Сяо-хай (IG.8)" << QString();
}

void TestZiwuWindow::fillSwitch() {
  QFETCH(Moment, moment);
  QFETCH(int, steps);
  QFETCH(QString, point);
  QFETCH(QString, note);
  Session session(moment);
  session.openAt(moment);
  ZiwuWindow* w = session.window();
  auto* box = Find<QComboBox>(w, "fillBox");
  QCOMPARE(box->currentText(), "не заполнять");
  for (int i = 0; i < steps; ++i) QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(Find<QLabel>(w, "noPointLabel")->isVisible(), point.isEmpty());
  if (!point.isEmpty()) QCOMPARE(Text(w, "pointLabel"), point);
  QCOMPARE(Text(w, "filledByLabel"), note);
  QCOMPARE(ClippedLabels(w), QStringList{});
  // The run keeps the choice: the window shows it again with a new moment.
  session.openAt(moment);
  QCOMPARE(box->currentIndex(), steps);
  QCOMPARE(session.errors.messages, QStringList{});
}

// With a longitude the outlook gives each double-hour as the clock shows it.
void TestZiwuWindow::outlookByTheClock() {
  const Moment clock{2026, 12, 25, 5, 30, 0};
  Session session(clock, 37.62, QTimeZone("Europe/Moscow"));
  session.openAt(clock);
  const ZiwuWindow* w = session.window();
  QCOMPARE(Text(w, "outlookTime1"), "7:29—9:29");
  QCOMPARE(Text(w, "outlookTime7"), "19:30—21:30");
  QCOMPARE(ClippedLabels(session.window()), QStringList{});
}

// The English edition's words for everything the window itself writes: its groups, the
// cell's texts from the catalogue and the translations, the switch, the buttons.
void TestZiwuWindow::inEnglish() {
  const EnglishEdition english;
  Session session(kCell4);
  session.openAt(kCell4);
  ZiwuWindow* w = session.window();
  QCOMPARE(Text(w, "dutyLabel"), "Kidney channel");
  QCOMPARE(Text(w, "pointLabel"), "Shénmén (HT7)");
  QCOMPARE(Text(w, "fiveShuTypeLabel"), "shu-stream point");
  QCOMPARE(Text(w, "channelLabel"), "Heart channel");
  QCOMPARE(Text(w, "passingCaption"), "Passing:");
  QCOMPARE(Text(w, "firstPassingLabel") + ' ' + Text(w, "secondPassingLabel"), "Tàixī (KI3) Dàlíng (PC7)");
  QCOMPARE(Text(w, "fillCaption"), "Closed hours:");
  QCOMPARE(Find<QPushButton>(w, "fiveShuButton")->text().remove(u'&'), "Table of the Five Shu Points");
  QCOMPARE(Find<QPushButton>(w, "reportButton")->text().remove(u'&'), "10-day calculation");
  QStringList headings;
  for (const QLabel* label : w->findChildren<QLabel*>())
    if (label->text().startsWith(u' ')) headings << label->text();
  QVERIFY2(headings.contains(" DAY ON DUTY: ") && headings.contains(" OPEN POINT: "), qPrintable(headings.join('|')));
  QCOMPARE(Text(w, "outlookPoint1"), "no open points");
  auto* box = Find<QComboBox>(w, "fillBox");
  QStringList choices;
  for (int i = 0; i < box->count(); ++i) choices << box->itemText(i);
  QCOMPARE(choices, (QStringList{"do not fill", "by the joined days", "fully (1-4-2-5-3-0)"}));
  session.openAt(kCell1);
  QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(Text(w, "pointLabel"), "Yángfǔ (GB38)");
  QCOMPARE(Text(w, "filledByLabel"), "by the joined days");
  QCOMPARE(ClippedLabels(w), QStringList{});
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestZiwuWindow)
#include "test_ziwu_window.moc"
