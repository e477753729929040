#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "support/english_edition.h"
#include "support/window_tour.h"
#include "text/utf8.h"
#include "widgets/colour_button.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// Ян-фу is open in the Ziwu window; at 1:30 the next day no point is.
constexpr Moment kPointOpen{2004, 2, 29, 23, 15, 0};
constexpr Moment kNoPointOpen{2004, 3, 1, 1, 30, 0};

const QStringList kToZiwu{"main/ziwuButton"};
const QStringList kToReport{"main/ziwuButton", "ziwu/reportButton"};
const QStringList kToTortoise{"main/tortoiseButton"};
const QStringList kToFiveShu{"main/ziwuButton", "ziwu/fiveShuButton"};
const QStringList kToEightVessels{"main/tortoiseButton", "tortoise/eightVesselsButton"};
const QStringList kToCard{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"};
const QStringList kToHelp{"main/ziwuButton", "ziwu/helpButton"};
const QStringList kToPlanner{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1",
                             "pointCard/whenOpenButton"};

QString FocusName(const QWidget* window) {
  return window->focusWidget() != nullptr ? window->focusWidget()->objectName() : QStringLiteral("(none)");
}

// A key as the user presses it: to the control that has the window's focus, or to the
// window when none has it.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = window->focusWidget();
  QTest::keyClick(focused != nullptr ? focused : window, key, modifiers);
}

// Waits until the window is the active one, as the window system makes a window the
// user opened; only then does it hold the keyboard.
bool Active(QWidget* window) { return QTest::qWaitForWindowActive(window); }

// Tab after Tab until the named control has the focus, as a user finds a button. A table
// is one Tab stop: once Tab is in the named cell's table, the cell takes the focus as the
// arrows would give it (arrowsWalkTheTables tries them).
void TabTo(QWidget* window, const QString& name) {
  auto* target = Find<QWidget>(window, qPrintable(name));
  const auto inTable = [&] {
    const QWidget* focused = window->focusWidget();
    return qobject_cast<const ColourButton*>(target) != nullptr &&
           qobject_cast<const ColourButton*>(focused) != nullptr && focused->parentWidget() == target->parentWidget();
  };
  for (int i = 0; i < 80 && FocusName(window) != name && !inTable(); ++i) Press(window, Qt::Key_Tab);
  if (inTable()) target->setFocus(Qt::OtherFocusReason);
  QCOMPARE(FocusName(window), name);
}

// The window's own area around a control, with its focus mark if it has one.
QImage Around(QWidget* control) {
  QApplication::processEvents();
  QWidget* window = control->window();
  const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3);
  return window->grab(area).toImage();
}

}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT

 private slots:
  void tabFollowsTheScreen_data();
  void tabFollowsTheScreen();
  void keysPressTheFocusedButton_data();
  void keysPressTheFocusedButton();
  void pointNamesOpenTheirCards_data();
  void pointNamesOpenTheirCards();
  void escLeavesAsTheWindowsOwnButton_data();
  void escLeavesAsTheWindowsOwnButton();
  void arrowsWalkTheTables_data();
  void arrowsWalkTheTables();
  void tabReturnsToTheCellLeft();
  void buttonsHaveTheirOwnLetters_data();
  void buttonsHaveTheirOwnLetters();
  void altAndALetterPressesItsButton();
  void f1OpensTheHelp_data();
  void f1OpensTheHelp();
  void keysPrintSaveAndCopy_data();
  void keysPrintSaveAndCopy();
  void everyCardOpensFromTheKeyboardAlone_data();
  void everyCardOpensFromTheKeyboardAlone();
  void focusedControlShowsAMark_data();
  void focusedControlShowsAMark();
};

// Round each window by Tab, from the control that has the focus as it opens: down each
// column, the columns from left to right, and out of every text box. Shift+Tab goes back.
void TestKeyboard::tabFollowsTheScreen_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("round");
  QTest::newRow("main window") << kPointOpen << QStringList{} << "main"
                               << QStringList{"ziwuButton",    "naziButton",     "tortoiseButton", "feitengButton",
                                              "plannerButton", "settingsButton", "aboutButton",    "exitButton"};
  QTest::newRow("settings, by the clock")
      << kPointOpen << QStringList{"main/settingsButton"} << "settings"
      << QStringList{"clockRadio", "fillBox", "fiveBox", "languageBox", "okButton", "cancelButton"};
  QTest::newRow("settings, by the sun") << kPointOpen << QStringList{"main/settingsButton", "settings/solarRadio"}
                                        << "settings"
                                        << QStringList{"solarRadio",    "placeSearchEdit", "placeList",
                                                       "longitudeEdit", "fillBox",         "fiveBox",
                                                       "languageBox",   "okButton",        "cancelButton"};
  QTest::newRow("about box") << kPointOpen << QStringList{"main/aboutButton"} << "about" << QStringList{"okButton"};
  QTest::newRow("Ziwu window, a point open")
      << kPointOpen << kToZiwu << "ziwu"
      << QStringList{"backButton",    "pointLabel",     "fillBox",       "fiveShuButton",
                     "helpButton",    "descriptionBox", "outlookPoint2", "outlookPoint4",
                     "outlookPoint5", "outlookPoint7",  "reportButton"};
  // The outlook's points are links to their cards; a row where none opens is passed over.
  QTest::newRow("Ziwu window, no point: the hidden description is passed over")
      << kNoPointOpen << kToZiwu << "ziwu"
      << QStringList{"backButton",    "fillBox",       "fiveShuButton", "helpButton",  "outlookPoint1",
                     "outlookPoint3", "outlookPoint4", "outlookPoint6", "reportButton"};
  QTest::newRow("ten-day report") << kPointOpen << kToReport << "report"
                                  << QStringList{"reportView", "copyButton", "printButton", "saveButton", "backButton"};
  QTest::newRow("tortoise window") << kPointOpen << kToTortoise << "tortoise"
                                   << QStringList{"backButton",         "pointLabel",    "fiveBox",
                                                  "eightVesselsButton", "helpButton",    "descriptionBox",
                                                  "outlookPoint1",      "outlookPoint2", "outlookPoint3",
                                                  "outlookPoint4",      "outlookPoint5", "outlookPoint6",
                                                  "outlookPoint7"};
  // Of a group of choices, Tab stops at the chosen one; the arrows choose within it.
  QTest::newRow("Ziwu by the branches") << kPointOpen << QStringList{"main/naziButton"} << "nazi"
                                        << QStringList{"backButton", "pointButton1", "helpButton", "descriptionBox"};
  QTest::newRow("the flying eight methods")
      << kPointOpen << QStringList{"main/feitengButton"} << "feiteng"
      << QStringList{"backButton",     "pointLabel",    "partnerLabel",  "helpButton",
                     "descriptionBox", "outlookPoint1", "outlookPoint2", "outlookPoint3",
                     "outlookPoint4",  "outlookPoint5", "outlookPoint6", "outlookPoint7"};
  // A table is one stop, at its first cell until the arrows choose another.
  QTest::newRow("five shu table") << kPointOpen << kToFiveShu << "fiveShu"
                                  << QStringList{"backButton", "cellButton1_1", "helpButton"};
  QTest::newRow("eight vessels table") << kPointOpen << kToEightVessels << "eightVessels"
                                       << QStringList{"backButton", "pointButton1", "helpButton"};
  QTest::newRow("point card") << kPointOpen << kToCard << "pointCard"
                              << QStringList{"closeButton", "descriptionBox", "whenOpenButton"};
  QTest::newRow("help window") << kPointOpen << kToHelp << "help" << QStringList{"closeButton", "textView"};
  // The date field takes a Tab for each of its day, month and year.
  QTest::newRow("planner") << kPointOpen << kToPlanner << "planner"
                           << QStringList{"pointEdit",        "addButton",    "startDateEdit", "startDateEdit",
                                          "startDateEdit",    "daysSpin",     "ziwuCheck",     "lingguiCheck",
                                          "naziCheck",        "feitengCheck", "fillBox",       "fiveBox",
                                          "prescriptionList", "resultTable",  "copyButton",    "printButton",
                                          "saveButton",       "helpButton",   "backButton"};
}

void TestKeyboard::tabFollowsTheScreen() {
  QFETCH(Moment, moment);
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QStringList, round);
  WindowTour tour(moment);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  QVERIFY(Active(shown));
  QCOMPARE(FocusName(shown), round.front());
  QStringList forward;
  for (int i = 0; i < round.size(); ++i) {
    forward << FocusName(shown);
    Press(shown, Qt::Key_Tab);
  }
  QCOMPARE(forward, round);
  QCOMPARE(FocusName(shown), round.front());
  QStringList backward;
  for (int i = 0; i < round.size(); ++i) {
    Press(shown, Qt::Key_Tab, Qt::ShiftModifier);
    backward.prepend(FocusName(shown));
  }
  QCOMPARE(backward, round);
  for (auto* box : shown->findChildren<QPlainTextEdit*>())
    QVERIFY2(!box->toPlainText().contains(u'\t'), qPrintable(box->objectName()));
  QCOMPARE(tour.errors.messages, QStringList{});
}

// Enter and Space press the focused button, which does all its click does; a choice or a
// text box keeps Enter to itself.
void TestKeyboard::keysPressTheFocusedButton_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<QStringList>("visibleAfter");
  const std::pair<const char*, int> keys[] = {
      {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
  for (const auto& [keyName, key] : keys) {
    const auto row = [&](const char* name) -> QTestData& { return QTest::addRow("%s, %s", name, keyName); };
    row("main window, a method") << QStringList{} << "main"
                                 << "ziwuButton" << key << QStringList{"ziwu"};
    row("main window, the planner") << QStringList{} << "main"
                                    << "plannerButton" << key << QStringList{"planner"};
    row("about box, OK") << QStringList{"main/aboutButton"} << "about"
                         << "okButton" << key << QStringList{"main"};
    row("Ziwu window, the report") << kToZiwu << "ziwu"
                                   << "reportButton" << key << QStringList{"ziwu", "report"};
    row("Ziwu window, the table") << kToZiwu << "ziwu"
                                  << "fiveShuButton" << key << QStringList{"fiveShu"};
    row("tortoise window, the help") << kToTortoise << "tortoise"
                                     << "helpButton" << key << QStringList{"tortoise", "help"};
    row("five shu cell") << kToFiveShu << "fiveShu"
                         << "cellButton10_5" << key << QStringList{"fiveShu", "pointCard"};
    row("eight vessels button") << kToEightVessels << "eightVessels"
                                << "pointButton5" << key << QStringList{"pointCard", "eightVessels"};
    row("point card, when it opens") << kToCard << "pointCard"
                                     << "whenOpenButton" << key << QStringList{"fiveShu", "pointCard", "planner"};
    row("point card, close") << kToCard << "pointCard"
                             << "closeButton" << key << QStringList{"fiveShu"};
    row("help, close") << kToHelp << "help"
                       << "closeButton" << key << QStringList{"ziwu"};
    row("report, back") << kToReport << "report"
                        << "backButton" << key << QStringList{"ziwu"};
    row("planner, back") << QStringList{"main/plannerButton"} << "planner"
                         << "backButton" << key << QStringList{"main"};
  }
  QTest::newRow("Ziwu window, Enter on the switch opens nothing")
      << kToZiwu << "ziwu"
      << "fillBox" << static_cast<int>(Qt::Key_Return) << QStringList{"ziwu"};
  QTest::newRow("point card, Enter in the description opens nothing")
      << kToCard << "pointCard"
      << "descriptionBox" << static_cast<int>(Qt::Key_Return) << QStringList{"fiveShu", "pointCard"};
  QTest::newRow("planner, Enter on a method's check box opens nothing")
      << QStringList{"main/plannerButton"} << "planner"
      << "naziCheck" << static_cast<int>(Qt::Key_Return) << QStringList{"planner"};
}

void TestKeyboard::keysPressTheFocusedButton() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(QStringList, visibleAfter);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  QVERIFY(Active(shown));
  TabTo(shown, control);
  const auto* check = qobject_cast<QAbstractButton*>(shown->focusWidget());
  const bool wasChecked = check != nullptr && check->isChecked();
  Press(shown, static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  QCOMPARE(tour.visibleWindows(), visibleAfter);
  if (check != nullptr && check->isCheckable()) QCOMPARE(check->isChecked(), wasChecked);
  QCOMPARE(tour.errors.messages, QStringList{});
}

// Every point's name a method window shows in blue is a link to its card, which a click,
// or Tab to it and Enter or Space, opens beside the window; a row where nothing opens is no
// link.
void TestKeyboard::pointNamesOpenTheirCards_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("link");
  QTest::addColumn<int>("key");  // 0: a click
  QTest::addColumn<QString>("card");
  constexpr Moment kPassing{2005, 6, 15, 16, 0, 0};
  const struct {
    const char* name;
    Moment moment;
    const char* window;
    const char* link;
    const char* card;  // the card's title, empty for none
  } kLinks[] = {
      {"Ziwu, the open point", kPointOpen, "ziwu", "pointLabel", "Ян-фу (VB.38)"},
      {"Ziwu, a passing point", kPassing, "ziwu", "firstPassingLabel", "Хэ-гу (GI.4)"},
      {"Ziwu, the outlook", kPointOpen, "ziwu", "outlookPoint2", "Сяо-хай (IG.8)"},
      {"tortoise, the open point", kPointOpen, "tortoise", "pointLabel", "Гун-сунь (RP.4)"},
      {"tortoise, the outlook", kPointOpen, "tortoise", "outlookPoint1", "Цзу-линь-ци (VB.41)"},
      {"flying eight, the open point", kPointOpen, "feiteng", "pointLabel", "Гун-сунь (RP.4)"},
      {"flying eight, the partner", kPointOpen, "feiteng", "partnerLabel", "Нэй-гуань (MC.6)"},
      {"flying eight, the outlook", kPointOpen, "feiteng", "outlookPoint7", "Хоу-си (IG.3)"},
  };
  const std::pair<const char*, int> ways[] = {{"click", 0}, {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}};
  for (const auto& link : kLinks)
    for (const auto& [way, key] : ways)
      QTest::addRow("%s, %s", link.name, way)
          << link.moment << link.window << link.link << key << QString::fromUtf8(link.card);
  QTest::newRow("Ziwu, an outlook row where none opens, click") << kPointOpen << "ziwu"
                                                                << "outlookPoint1" << 0 << QString();
}

void TestKeyboard::pointNamesOpenTheirCards() {
  QFETCH(Moment, moment);
  QFETCH(QString, window);
  QFETCH(QString, link);
  QFETCH(int, key);
  QFETCH(QString, card);
  WindowTour tour(moment);
  tour.follow({"main/" + window + "Button"});
  FixedDialog* shown = tour.window(window);
  QVERIFY(Active(shown));
  auto* name = Find<QLabel>(shown, qPrintable(link));
  if (key == 0) {
    QTest::mouseClick(name, Qt::LeftButton);
  } else {
    TabTo(shown, link);
    Press(shown, static_cast<Qt::Key>(key));
  }
  FixedDialog* pointCard = tour.window("pointCard");
  QCOMPARE(pointCard->isVisible(), !card.isEmpty());
  if (!card.isEmpty()) {
    QCOMPARE(pointCard->windowTitle(), card);
    QVERIFY(name->font().underline());
    QVERIFY(shown->isVisible());
  } else {
    QVERIFY(!name->font().underline());
    QCOMPARE(name->focusPolicy(), Qt::NoFocus);
  }
  QCOMPARE(tour.errors.messages, QStringList{});
}

// Esc, from whichever control has the focus, does what the window's leave button does.
void TestKeyboard::escLeavesAsTheWindowsOwnButton_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QStringList>("visibleAfter");
  QTest::newRow("about box") << kPointOpen << QStringList{"main/aboutButton"} << "about"
                             << "okButton" << QStringList{"main"};
  QTest::newRow("Ziwu window, from the description, the report stays")
      << kPointOpen << kToReport << "ziwu"
      << "descriptionBox" << QStringList{"main", "report"};
  QTest::newRow("Ziwu window, from the switch, the help goes") << kNoPointOpen << kToHelp << "ziwu"
                                                               << "fillBox" << QStringList{"main"};
  QTest::newRow("ten-day report, from its text") << kPointOpen << kToReport << "report"
                                                 << "reportView" << QStringList{"ziwu"};
  QTest::newRow("tortoise window") << kPointOpen << kToTortoise << "tortoise"
                                   << "eightVesselsButton" << QStringList{"main"};
  QTest::newRow("Ziwu by the branches, from a point") << kPointOpen << QStringList{"main/naziButton"} << "nazi"
                                                      << "pointButton1" << QStringList{"main"};
  QTest::newRow("the flying eight methods") << kPointOpen << QStringList{"main/feitengButton"} << "feiteng"
                                            << "helpButton" << QStringList{"main"};
  QTest::newRow("five shu table, from a cell, card and help go")
      << kPointOpen
      << QStringList{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton2_2", "fiveShu/helpButton"}
      << "fiveShu"
      << "cellButton3_3" << QStringList{"ziwu"};
  QTest::newRow("eight vessels table") << kPointOpen << kToEightVessels << "eightVessels"
                                       << "pointButton8" << QStringList{"tortoise"};
  QTest::newRow("point card, from its description") << kPointOpen << kToCard << "pointCard"
                                                    << "descriptionBox" << QStringList{"fiveShu"};
  QTest::newRow("help window, from its text") << kPointOpen << kToHelp << "help"
                                              << "textView" << QStringList{"ziwu"};
  QTest::newRow("planner from the card, from the table") << kPointOpen << kToPlanner << "planner"
                                                         << "resultTable" << QStringList{"fiveShu", "pointCard"};
  QTest::newRow("planner from the main window, from the point field")
      << kPointOpen << QStringList{"main/plannerButton"} << "planner"
      << "pointEdit" << QStringList{"main"};
  QTest::newRow("settings, from the search field")
      << kPointOpen << QStringList{"main/settingsButton", "settings/solarRadio"} << "settings"
      << "placeSearchEdit" << QStringList{"main"};
  // The main window's «Выход» ends the program: a stray Esc must not.
  QTest::newRow("main window: Esc does not end the program") << kPointOpen << QStringList{} << "main"
                                                             << "tortoiseButton" << QStringList{"main"};
}

void TestKeyboard::escLeavesAsTheWindowsOwnButton() {
  QFETCH(Moment, moment);
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QStringList, visibleAfter);
  WindowTour tour(moment);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  ShowOrRaise(shown);
  QVERIFY(Active(shown));
  TabTo(shown, control);
  Press(shown, Qt::Key_Escape);
  QCOMPARE(tour.visibleWindows(), visibleAfter);
  QCOMPARE(tour.errors.messages, QStringList{});
}

// The arrows go to the next cell in their direction, over the fu half's heading row and
// the gaps between the pairs; at the table's edge the focus stays.
void TestKeyboard::arrowsWalkTheTables_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  QTest::newRow("five shu: right") << kToFiveShu << "fiveShu"
                                   << "cellButton1_1" << static_cast<int>(Qt::Key_Right) << "cellButton1_2";
  QTest::newRow("five shu: left") << kToFiveShu << "fiveShu"
                                  << "cellButton4_3" << static_cast<int>(Qt::Key_Left) << "cellButton4_2";
  QTest::newRow("five shu: down") << kToFiveShu << "fiveShu"
                                  << "cellButton1_4" << static_cast<int>(Qt::Key_Down) << "cellButton2_4";
  QTest::newRow("five shu: up") << kToFiveShu << "fiveShu"
                                << "cellButton12_5" << static_cast<int>(Qt::Key_Up) << "cellButton11_5";
  QTest::newRow("five shu: down over the fu heading")
      << kToFiveShu << "fiveShu"
      << "cellButton6_2" << static_cast<int>(Qt::Key_Down) << "cellButton7_2";
  QTest::newRow("five shu: up over the fu heading")
      << kToFiveShu << "fiveShu"
      << "cellButton7_5" << static_cast<int>(Qt::Key_Up) << "cellButton6_5";
  QTest::newRow("five shu: right at the right edge")
      << kToFiveShu << "fiveShu"
      << "cellButton3_5" << static_cast<int>(Qt::Key_Right) << "cellButton3_5";
  QTest::newRow("five shu: left at the left edge")
      << kToFiveShu << "fiveShu"
      << "cellButton9_1" << static_cast<int>(Qt::Key_Left) << "cellButton9_1";
  QTest::newRow("five shu: up at the top") << kToFiveShu << "fiveShu"
                                           << "cellButton1_3" << static_cast<int>(Qt::Key_Up) << "cellButton1_3";
  QTest::newRow("five shu: down at the bottom")
      << kToFiveShu << "fiveShu"
      << "cellButton12_1" << static_cast<int>(Qt::Key_Down) << "cellButton12_1";
  QTest::newRow("eight vessels: down within a pair")
      << kToEightVessels << "eightVessels"
      << "pointButton1" << static_cast<int>(Qt::Key_Down) << "pointButton2";
  QTest::newRow("eight vessels: down over the gap")
      << kToEightVessels << "eightVessels"
      << "pointButton2" << static_cast<int>(Qt::Key_Down) << "pointButton3";
  QTest::newRow("eight vessels: up") << kToEightVessels << "eightVessels"
                                     << "pointButton7" << static_cast<int>(Qt::Key_Up) << "pointButton6";
  QTest::newRow("eight vessels: right, no cell there")
      << kToEightVessels << "eightVessels"
      << "pointButton4" << static_cast<int>(Qt::Key_Right) << "pointButton4";
}

void TestKeyboard::arrowsWalkTheTables() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* table = tour.window(window);
  QVERIFY(Active(table));
  TabTo(table, from);
  Press(table, static_cast<Qt::Key>(key));
  QCOMPARE(FocusName(table), to);
  QCOMPARE(tour.visibleWindows(), QStringList{window});
}

// From the main window to the card of every cell of both tables, with Tab, the arrows
// and Enter only.
// Tab leaves the table from the cell the arrows reached, and Shift+Tab comes back to it.
void TestKeyboard::tabReturnsToTheCellLeft() {
  WindowTour tour(kPointOpen);
  tour.follow(kToFiveShu);
  FixedDialog* table = tour.window("fiveShu");
  QVERIFY(Active(table));
  TabTo(table, "cellButton1_1");
  Press(table, Qt::Key_Right);
  Press(table, Qt::Key_Down);
  QCOMPARE(FocusName(table), "cellButton2_2");
  Press(table, Qt::Key_Tab);
  QCOMPARE(FocusName(table), "helpButton");
  Press(table, Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(FocusName(table), "cellButton2_2");
  Press(table, Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(FocusName(table), "backButton");
  Press(table, Qt::Key_Tab);
  QCOMPARE(FocusName(table), "cellButton2_2");
}

// Alt and a letter, underlined, for each button: every button one, no two alike, in both
// editions, the English one's letters given by its translations and the rest found anew.
void TestKeyboard::buttonsHaveTheirOwnLetters_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<Edition>("edition");
  struct Row {
    const char* name;
    QStringList way;
    const char* window;
  };
  const std::vector<Row> rows{
      {"main window", {}, "main"},
      {"about box", {"main/aboutButton"}, "about"},
      {"Ziwu window", {"main/ziwuButton"}, "ziwu"},
      {"Ziwu by the branches", {"main/naziButton"}, "nazi"},
      {"tortoise window", kToTortoise, "tortoise"},
      {"the flying eight methods", {"main/feitengButton"}, "feiteng"},
      {"five shu table", kToFiveShu, "fiveShu"},
      {"eight vessels table", kToEightVessels, "eightVessels"},
      {"point card", kToCard, "pointCard"},
      {"ten-day report", kToReport, "report"},
      {"help window", kToHelp, "help"},
      {"planner", kToPlanner, "planner"},
  };
  for (const Row& row : rows) {
    QTest::addRow("%s", row.name) << row.way << row.window << Edition::Russian;
    QTest::addRow("%s, English", row.name) << row.way << row.window << Edition::English;
  }
}

void TestKeyboard::buttonsHaveTheirOwnLetters() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(Edition, edition);
  std::optional<EnglishEdition> english;
  if (edition == Edition::English) english.emplace();
  WindowTour tour(kPointOpen);
  tour.follow(way);
  QStringList letters;
  for (const QPushButton* button : tour.window(window)->findChildren<QPushButton*>()) {
    const QKeySequence letter = QKeySequence::mnemonic(button->text());
    QVERIFY2(!letter.isEmpty(), qPrintable(button->text()));
    QVERIFY2(!letters.contains(letter.toString()), qPrintable(button->text()));
    letters << letter.toString();
  }
}

// «О программе» by Alt+О, as the window underlines it.
void TestKeyboard::altAndALetterPressesItsButton() {
  WindowTour tour(kPointOpen);
  MainWindow* main = tour.windows.set().main;
  main->show();
  QVERIFY(Active(main));
  QCOMPARE(Find<QPushButton>(main, "aboutButton")->text(), "&О программе");
  QTest::sendKeyEvent(QTest::Click, main->focusWidget(), static_cast<Qt::Key>(QChar(u'О').unicode()),
                      QStringLiteral("о"), Qt::AltModifier);
  // The button goes down at once and clicks when it comes up again, as a mouse click does.
  QVERIFY(Find<QPushButton>(main, "aboutButton")->isDown());
}

// F1 opens the help of the window, or of its method, wherever the focus is.
void TestKeyboard::f1OpensTheHelp_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::newRow("Ziwu window") << QStringList{"main/ziwuButton"} << "ziwu";
  QTest::newRow("Ziwu by the branches") << QStringList{"main/naziButton"} << "nazi";
  QTest::newRow("tortoise window") << kToTortoise << "tortoise";
  QTest::newRow("the flying eight methods") << QStringList{"main/feitengButton"} << "feiteng";
  QTest::newRow("five shu table") << kToFiveShu << "fiveShu";
  QTest::newRow("eight vessels table") << kToEightVessels << "eightVessels";
  QTest::newRow("planner, from the point field") << kToPlanner << "planner";
}

void TestKeyboard::f1OpensTheHelp() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  QVERIFY(Active(shown));
  Press(shown, Qt::Key_F1);
  QVERIFY(tour.visibleWindows().contains("help"));
  QCOMPARE(tour.errors.messages, QStringList{});
}

// Ctrl+P opens the print preview, Ctrl+S the file dialog, Ctrl+C copies the whole answer,
// from the control the window opens with.
void TestKeyboard::keysPrintSaveAndCopy_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("result");  // the dialog's class, or what the clipboard begins with
  for (const auto& [way, window] :
       {std::pair(kToReport, QString("report")), std::pair(kToPlanner, QString("planner"))}) {
    QTest::addRow("%s, Ctrl+P", qPrintable(window)) << way << window << int(Qt::Key_P) << "QPrintPreviewDialog";
    QTest::addRow("%s, Ctrl+S", qPrintable(window)) << way << window << int(Qt::Key_S) << "QFileDialog";
  }
  QTest::newRow("report, Ctrl+C") << kToReport << "report" << int(Qt::Key_C) << "Таблица открытых точек";
  QTest::newRow("planner, Ctrl+C") << kToPlanner << "planner" << int(Qt::Key_C) << "Когда открыта точка";
}

void TestKeyboard::keysPrintSaveAndCopy() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(int, key);
  QFETCH(QString, result);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  QVERIFY(Active(shown));
  // In the planner's point field Ctrl+C is the field's own; the answer's table passes it on.
  if (window == "planner") TabTo(shown, "resultTable");
  QApplication::clipboard()->clear();
  QString dialog;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      dialog = QString::fromLatin1(modal->metaObject()->className());
      modal->close();
    }
  });
  Press(shown, static_cast<Qt::Key>(key), Qt::ControlModifier);
  QCoreApplication::processEvents();
  if (key == Qt::Key_C)
    QVERIFY2(QApplication::clipboard()->text().startsWith(result),
             qPrintable(QApplication::clipboard()->text().left(80)));
  else
    QCOMPARE(dialog, result);
  QCOMPARE(tour.errors.messages, QStringList{});
}

void TestKeyboard::everyCardOpensFromTheKeyboardAlone_data() {
  QTest::addColumn<QStringList>("path");  // the buttons pressed, window by window
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("down");
  QTest::addColumn<QString>("title");
  for (int row = 1; row <= kFiveShuRows; ++row)
    for (int column = 1; column <= kFiveShuColumns; ++column)
      QTest::addRow("five shu, row %d, column %d", row, column)
          << QStringList{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"} << column - 1 << row - 1
          << Utf8(PointName(FiveShuPoint(row, column)));
  for (int row = 1; row <= kVesselRows; ++row)
    QTest::addRow("eight vessels, row %d", row)
        << QStringList{"main/tortoiseButton", "tortoise/eightVesselsButton", "eightVessels/pointButton1"} << 0
        << row - 1 << Utf8(PointName(VesselRowPoint(row)));
}

void TestKeyboard::everyCardOpensFromTheKeyboardAlone() {
  QFETCH(QStringList, path);
  QFETCH(int, right);
  QFETCH(int, down);
  QFETCH(QString, title);
  WindowTour tour(kPointOpen);
  tour.windows.set().main->show();
  for (qsizetype i = 0; i + 1 < path.size(); ++i) {
    FixedDialog* window = tour.window(path[i].section(u'/', 0, 0));
    QVERIFY(Active(window));
    TabTo(window, path[i].section(u'/', 1, 1));
    Press(window, Qt::Key_Return);
  }
  FixedDialog* table = tour.window(path.back().section(u'/', 0, 0));
  QVERIFY(Active(table));
  TabTo(table, path.back().section(u'/', 1, 1));
  for (int i = 0; i < right; ++i) Press(table, Qt::Key_Right);
  for (int i = 0; i < down; ++i) Press(table, Qt::Key_Down);
  Press(table, Qt::Key_Return);
  PointCard* card = tour.windows.set().pointCard;
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), title);
  QCOMPARE(tour.errors.messages, QStringList{});
}

// Every kind of control marks its focus: the style's own mark on buttons, choices and
// fields, the dotted frame of a colour button, the ring of a text view or table. The mark
// shows as soon as a window opens, before any Tab.
void TestKeyboard::focusedControlShowsAMark_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::newRow("push button, as the window opens") << kToZiwu << "ziwu"
                                                    << "backButton";
  QTest::newRow("push button of the main window") << QStringList{} << "main"
                                                  << "naziButton";
  QTest::newRow("drop-down list") << kToTortoise << "tortoise"
                                  << "fiveBox";
  QTest::newRow("description box of a method window") << kToZiwu << "ziwu"
                                                      << "descriptionBox";
  QTest::newRow("description box of the card") << kToCard << "pointCard"
                                               << "descriptionBox";
  QTest::newRow("five shu cell") << kToFiveShu << "fiveShu"
                                 << "cellButton5_2";
  QTest::newRow("eight vessels button") << kToEightVessels << "eightVessels"
                                        << "pointButton3";
  QTest::newRow("report") << kToReport << "report"
                          << "reportView";
  QTest::newRow("help text") << kToHelp << "help"
                             << "textView";
  QTest::newRow("planner's table") << kToPlanner << "planner"
                                   << "resultTable";
  QTest::newRow("planner's check box") << kToPlanner << "planner"
                                       << "feitengCheck";
  QTest::newRow("choice of a point") << QStringList{"main/naziButton"} << "nazi"
                                     << "pointButton1";
}

void TestKeyboard::focusedControlShowsAMark() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, control);
  // A steady caret, so that only the mark tells the pictures apart.
  QApplication::setCursorFlashTime(0);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  ShowOrRaise(shown);
  QVERIFY(Active(shown));
  TabTo(shown, control);
  QWidget* focused = shown->focusWidget();
  QVERIFY(focused->hasFocus());
  // A text view's ring is Qt's focus frame, which a screen reader passes over.
  const auto ringed = [&] {
    const auto rings = shown->findChildren<QFocusFrame*>();
    return std::any_of(rings.begin(), rings.end(),
                       [&](const QFocusFrame* ring) { return ring->widget() == focused && ring->isVisible(); });
  };
  const bool textView = qobject_cast<QAbstractScrollArea*>(focused) != nullptr;
  QCOMPARE(ringed(), textView);
  const QImage marked = Around(focused);
  focused->clearFocus();
  QVERIFY2(Around(focused) != marked, "no mark");
  QVERIFY(!ringed());
}

KORVEL_WINDOW_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
