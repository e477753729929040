#include <QAbstractScrollArea>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>

#include "support/window_tour.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

constexpr Moment kPointOpen{2004, 2, 29, 23, 15, 0};
// Шэнь-мэнь, with the two points that pass with it.
constexpr Moment kPassingPoints{2001, 1, 1, 5, 30, 0};

const QStringList kToCard{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"};

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString AccessibleText(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* accessible = Accessible(object);
  return accessible != nullptr ? accessible->text(text) : QStringLiteral("(not accessible)");
}

// Every name a screen reader finds in a window, walking its accessible tree.
void CollectNames(QAccessibleInterface* node, QStringList& names) {
  if (node == nullptr) return;
  if (!node->state().invisible) names << node->text(QAccessible::Name);
  for (int i = 0; i < node->childCount(); ++i) CollectNames(node->child(i), names);
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void windowsAreFramesOrDialogs();
  void passingPointsAreReadByName();
  void controlsHaveNames_data();
  void controlsHaveNames();
  void everyViewIsNamed();
  void captionsLabelTheirValues_data();
  void captionsLabelTheirValues();
  void headingsAreReadWithoutPadding_data();
  void headingsAreReadWithoutPadding();
  void aboutBoxReadsTheNameOnce();
  void readInTheOrderOfTheScreen_data();
  void readInTheOrderOfTheScreen();
};

// What a screen reader says for a control: its name, and the description after it.
void TestAccessibility::controlsHaveNames_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");  // empty: none
  const QString point = QStringLiteral("Описание точки");
  QTest::newRow("Ziwu window's description") << QStringList{"main/ziwuButton"} << "ziwu"
                                             << "descriptionBox" << point << "";
  QTest::newRow("tortoise window's description") << QStringList{"main/tortoiseButton"} << "tortoise"
                                                 << "descriptionBox" << point << "";
  QTest::newRow("Ziwu by the branches' description") << QStringList{"main/naziButton"} << "nazi"
                                                     << "descriptionBox" << point << "";
  QTest::newRow("the flying eight methods' description") << QStringList{"main/feitengButton"} << "feiteng"
                                                         << "descriptionBox" << point << "";
  QTest::newRow("card's description") << kToCard << "pointCard"
                                      << "descriptionBox" << point << "";
  QTest::newRow("ten-day report") << QStringList{"main/ziwuButton", "ziwu/reportButton"} << "report"
                                  << "reportView"
                                  << "Таблица на 10 дней"
                                  << "";
  QTest::newRow("help text") << QStringList{"main/ziwuButton", "ziwu/helpButton"} << "help"
                             << "textView"
                             << "Текст справки"
                             << "";
  QTest::newRow("planner's table") << QStringList{"main/plannerButton"} << "planner"
                                   << "resultTable"
                                   << "Когда точка открыта"
                                   << "";
  QTest::newRow("banner, with its reading") << QStringList{"main/aboutButton"} << "about"
                                            << "bannerPicture"
                                            << "子午流注, Цзы-У лю-чжу"
                                            << "";
  QTest::newRow("five shu cell: the whole name, then its column and row") << kToCard.mid(0, 2) << "fiveShu"
                                                                          << "cellButton1_1"
                                                                          << "Шао-шан (P.11)"
                                                                          << "Истоки (Дерево), канала легких";
  QTest::newRow("five shu cell of the fu half") << kToCard.mid(0, 2) << "fiveShu"
                                                << "cellButton12_5"
                                                << "Вэй-чжун (V.40)"
                                                << "Устья (Земля), канала мочевого пузыря";
  QTest::newRow("five shu column heading on one line") << kToCard.mid(0, 2) << "fiveShu"
                                                       << "zangColumn2Label"
                                                       << "Ручьи (Огонь)"
                                                       << "";
  QTest::newRow("eight vessels button: the point, then its vessel")
      << QStringList{"main/tortoiseButton", "tortoise/eightVesselsButton"} << "eightVessels"
      << "pointButton1"
      << "Гун-сунь (RP.4)"
      << "Чун-май";
}

void TestAccessibility::controlsHaveNames() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, description);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  QWidget* found = Find(tour.window(window), qPrintable(control));
  QCOMPARE(AccessibleText(found, QAccessible::Name), name);
  if (!description.isEmpty()) QCOMPARE(AccessibleText(found, QAccessible::Description), description);
}

// No text view or table anywhere is read out as a bare "text" or "table".
void TestAccessibility::everyViewIsNamed() {
  WindowTour tour(kPointOpen);
  QStringList unnamed;
  int views = 0;
  for (const auto& [name, window] : tour.namedWindows())
    for (QAbstractScrollArea* view : window->findChildren<QAbstractScrollArea*>()) {
      // A table's headings are read as its columns' names.
      if (qobject_cast<QHeaderView*>(view) != nullptr) continue;
      ++views;
      if (AccessibleText(view, QAccessible::Name).isEmpty()) unnamed << name + "/" + view->objectName();
    }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
  QCOMPARE(views, 10);  // five descriptions, the report, the help, the planner's table and prescription, the places
}

// A screen reader reads a value as labelled by the caption before it.
void TestAccessibility::captionsLabelTheirValues_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("value");
  const QStringList toZiwu{"main/ziwuButton"};
  QTest::newRow("main window: day stem") << kPointOpen << QStringList{} << "main"
                                         << "dayStemCaption"
                                         << "dayStemLabel";
  QTest::newRow("main window: day branch") << kPointOpen << QStringList{} << "main"
                                           << "dayBranchCaption"
                                           << "dayBranchLabel";
  QTest::newRow("main window: hour stem") << kPointOpen << QStringList{} << "main"
                                          << "hourStemCaption"
                                          << "hourStemLabel";
  QTest::newRow("Ziwu window: hour branch") << kPointOpen << toZiwu << "ziwu"
                                            << "hourBranchCaption"
                                            << "hourBranchLabel";
  QTest::newRow("Ziwu window: the passing points of Шэнь-мэнь") << kPassingPoints << toZiwu << "ziwu"
                                                                << "passingCaption"
                                                                << "firstPassingLabel";
  QTest::newRow("Ziwu window: the closed hours' switch") << kPointOpen << toZiwu << "ziwu"
                                                         << "fillCaption"
                                                         << "fillBox";
  QTest::newRow("tortoise window: the vessel") << kPointOpen << QStringList{"main/tortoiseButton"} << "tortoise"
                                               << "vesselCaption"
                                               << "vesselLabel";
  QTest::newRow("tortoise window: remainder 5") << kPointOpen << QStringList{"main/tortoiseButton"} << "tortoise"
                                                << "fiveCaption"
                                                << "fiveBox";
  QTest::newRow("the flying eight methods: the vessel") << kPointOpen << QStringList{"main/feitengButton"} << "feiteng"
                                                        << "vesselCaption"
                                                        << "vesselLabel";
  QTest::newRow("Ziwu by the branches: a point's roles") << kPointOpen << QStringList{"main/naziButton"} << "nazi"
                                                         << "roleLabel1"
                                                         << "pointButton1";
  QTest::newRow("planner: the point") << kPointOpen << QStringList{"main/plannerButton"} << "planner"
                                      << "pointCaption"
                                      << "pointEdit";
  QTest::newRow("planner: the days") << kPointOpen << QStringList{"main/plannerButton"} << "planner"
                                     << "daysCaption"
                                     << "daysSpin";
}

void TestAccessibility::captionsLabelTheirValues() {
  QFETCH(Moment, moment);
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, caption);
  QFETCH(QString, value);
  WindowTour tour(moment);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  QWidget* captionLabel = Find(shown, qPrintable(caption));
  QAccessibleInterface* valueControl = Accessible(Find(shown, qPrintable(value)));
  QVERIFY(valueControl != nullptr);
  QStringList labels;
  for (const auto& [label, relation] : valueControl->relations(QAccessible::Label))
    labels << label->text(QAccessible::Name);
  QVERIFY2(labels.contains(AccessibleText(captionLabel, QAccessible::Name)), qPrintable(labels.join(", ")));
}

// The headings stand on their frame's line with a space at either end; read aloud, they
// are the words alone.
void TestAccessibility::headingsAreReadWithoutPadding_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("headings");
  QTest::newRow("main window") << QStringList{} << "main" << QStringList{"ДЕНЬ:", "ЧАС:"};
  QTest::newRow("Ziwu window") << QStringList{"main/ziwuButton"} << "ziwu"
                               << QStringList{
                                      "ДЕНЬ:", "ЧАС:", "Затем будут открыты:", "ДЕНЬ «ДЕЖУРСТВА»:", "ОТКРЫТАЯ ТОЧКА:"};
  QTest::newRow("tortoise window") << QStringList{"main/tortoiseButton"} << "tortoise"
                                   << QStringList{"ДЕНЬ:", "ЧАС:", "Затем будут открыты:", "ОТКРЫТАЯ ТОЧКА:"};
  QTest::newRow("Ziwu by the branches") << QStringList{"main/naziButton"} << "nazi"
                                        << QStringList{"ДЕНЬ:", "ЧАС:", "Затем будут открыты:", "ЧАС МАКСИМУМА:"};
  QTest::newRow("the flying eight methods")
      << QStringList{"main/feitengButton"} << "feiteng"
      << QStringList{"ДЕНЬ:", "ЧАС:", "Затем будут открыты:", "ОТКРЫТАЯ ТОЧКА:", "В ПАРЕ С:"};
}

void TestAccessibility::headingsAreReadWithoutPadding() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QStringList, headings);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  QStringList read;
  for (QLabel* label : tour.window(window)->findChildren<QLabel*>()) {
    const QString text = label->text();
    if (text.isEmpty() || text.trimmed() == text) continue;
    read << AccessibleText(label, QAccessible::Name);
  }
  read.sort();
  headings.sort();
  QCOMPARE(read, headings);
}

// The product name's grey shadow is drawn, not a second text: the box says «Ломеран» once.
// The main window a frame, every other a dialog; none a filler.
void TestAccessibility::windowsAreFramesOrDialogs() {
  WindowTour tour(kPointOpen);
  for (const auto& [name, window] : tour.namedWindows())
    QCOMPARE(Accessible(window)->role(), name == "main" ? QAccessible::Window : QAccessible::Dialog);
}

// The outlook has room for the open point only and marks the passing ones «+ ...»; a
// screen reader reads them by name.
void TestAccessibility::passingPointsAreReadByName() {
  // The double-hour before Шэнь-мэнь, whose outlook begins with it.
  MethodSession<FixedDialog> session("ziwu", {2001, 1, 1, 3, 30, 0});
  session.open();
  auto* first = Find<QLabel>(session.window(), "outlookPoint1");
  QVERIFY2(first->text().endsWith(" + ..."), qPrintable(first->text()));
  const QString spoken = AccessibleText(first, QAccessible::Name);
  QVERIFY2(spoken.startsWith(first->text().chopped(6) + ", проходит: ") && !spoken.contains("..."), qPrintable(spoken));
  QCOMPARE(AccessibleText(Find<QLabel>(session.window(), "outlookTime1"), QAccessible::Name),
           Text(session.window(), "outlookTime1"));
}

void TestAccessibility::aboutBoxReadsTheNameOnce() {
  WindowTour tour(kPointOpen);
  tour.follow({"main/aboutButton"});
  QStringList names;
  CollectNames(Accessible(tour.window("about")), names);
  QCOMPARE(names.count(QStringLiteral("Ломеран")), 1);
  QVERIFY2(names.contains(QStringLiteral("子午流注, Цзы-У лю-чжу")), qPrintable(names.join(", ")));
}

// A screen reader walks a window's widgets in their order among their parents: that is
// the order of the screen, a heading before its group, a caption before its value.
void TestAccessibility::readInTheOrderOfTheScreen_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("inOrder");  // names the walk meets in this order, others between
  QTest::newRow("main window") << QStringList{} << "main"
                               << QStringList{"СЕГОДНЯ",
                                              "29 февраля 2004 года   23:15",
                                              "ДЕНЬ:",
                                              "Небесный ствол:",
                                              "Цзи (6)",
                                              "ЧАС:",
                                              "Цзы-У по «небесным стволам»",
                                              "Цзы-У по «земным ветвям»",
                                              "Восемь методов Священной черепахи",
                                              "Когда открыта точка",
                                              "О программе",
                                              "Выход"};
  QTest::newRow("about box") << QStringList{"main/aboutButton"} << "about"
                             << QStringList{"子午流注, Цзы-У лю-чжу", "Ломеран", "Версия 1.0", "Перевод с китайского",
                                            "OK"};
  QTest::newRow("Ziwu window: left column, pictures and description, outlook")
      << QStringList{"main/ziwuButton"} << "ziwu"
      << QStringList{"ДЕНЬ:",
                     "ЧАС:",
                     "ДЕНЬ «ДЕЖУРСТВА»:",
                     "ОТКРЫТАЯ ТОЧКА:",
                     "Ян-фу (VB.38)",
                     "Закрытые часы:",
                     "Таблица Пяти шу-точек",
                     "Об этом методе",
                     "阳辅, Ян-фу (VB.38)",
                     "Описание точки",
                     "Затем будут открыты:",
                     "1:00—3:00",
                     "Расчет на 10 дней",
                     "Назад"};
  QTest::newRow("five shu table: row by row")
      << QStringList{"main/ziwuButton", "ziwu/fiveShuButton"} << "fiveShu"
      << QStringList{"Каналы цзан-органов", "Истоки (Дерево)", "Устья (Вода)",       "легких",
                     "Шао-шан (P.11)",      "Чи-цзэ (P.5)",    "перикарда",          "Каналы фу-органов",
                     "мочевого пузыря",     "Вэй-чжун (V.40)", "Об этом типе точек", "Назад"};
  QTest::newRow("planner: each caption before its field")
      << QStringList{"main/plannerButton"} << "planner"
      << QStringList{"Точка:",     "С даты:", "дней:", "Методы:", "Цзы-У", "Фэй-тэн", "Когда точка открыта",
                     "Копировать", "Назад"};
}

void TestAccessibility::readInTheOrderOfTheScreen() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QStringList, inOrder);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  QStringList names;
  CollectNames(Accessible(tour.window(window)), names);
  qsizetype at = 0;
  for (const QString& name : inOrder) {
    at = names.indexOf(name, at);
    QVERIFY2(at >= 0, qPrintable(name + " is not after the one before it in: " + names.join(" | ")));
  }
}

KORVEL_WINDOW_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
