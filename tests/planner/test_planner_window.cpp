#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>

#include "app/main_window.h"
#include "planner/planner_document.h"
#include "planner/planner_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "styles/colours.h"
#include "support/window_test.h"
#include "text/utf8.h"
#include "widgets/colour_button.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// 1 March 2004, 10:00: the planner starts on that day.
const Moment kMorning{2004, 3, 1, 10, 0, 0};

QStringList Row(const QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
  return cells;
}

// Where the table has the column of that heading; -1 where it leaves it out.
int ColumnOf(const QTableWidget* table, const QString& heading) {
  for (int c = 0; c < table->columnCount(); ++c)
    if (table->horizontalHeaderItem(c)->text() == heading) return c;
  return -1;
}

QColor TextColour(const QWidget* window, const char* label) {
  return Find<QLabel>(window, label)->palette().color(QPalette::WindowText);
}

// Key by key, as a person types; QTest::keyClicks takes Latin-1 only.
void TypeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void Type(PlannerWindow* planner, const QString& text) {
  auto* edit = Find<QLineEdit>(planner, "pointEdit");
  edit->clear();
  TypeInto(edit, text);
}

}  // namespace

class TestPlannerWindow : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMainWindow();
  void fromTheCard();
  void rolesLinkTheirPoint_data();
  void rolesLinkTheirPoint();
  void nothingOpens();
  void unknownPoint();
  void prescription();
  void readingsSwitch();
  void clockColumnWithLongitude();
  void copiesEveryForm();
  void keyboardAlone();
  void helpTopic();
  void daysOutOfRangeAreTold_data();
  void daysOutOfRangeAreTold();
  void messagesAreTheFieldsLabels();
  void calendarDropsFromTheKeyboard_data();
  void calendarDropsFromTheKeyboard();
};

// The days are typed whole: 99 is not cut to 9 but told, and nothing is answered.
void TestPlannerWindow::daysOutOfRangeAreTold_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("1") << "1"
                     << "";
  QTest::newRow("60") << "60"
                      << "";
  QTest::newRow("61") << "61"
                      << "Число дней — от 1 до 60";
  QTest::newRow("99") << "99"
                      << "Число дней — от 1 до 60";
  QTest::newRow("0") << "0"
                     << "Число дней — от 1 до 60";
}

void TestPlannerWindow::daysOutOfRangeAreTold() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  WindowSession session(kMorning);
  Click(session.set().main, "plannerButton");
  PlannerWindow* planner = session.set().planner;
  Type(planner, "E.36");
  auto* days = Find<QSpinBox>(planner, "daysSpin");
  days->setFocus();
  days->selectAll();
  TypeInto(days, typed);
  QCOMPARE(days->text(), typed);
  QCOMPARE(Text(planner, "daysLabel"), message);
  QCOMPARE(days->accessibleDescription(), message);
  const bool answered = message.isEmpty();
  QCOMPARE(Find<QTableWidget>(planner, "resultTable")->rowCount() > 0, answered);
  for (const char* button : {"copyButton", "printButton", "saveButton"})
    QCOMPARE(Find<QPushButton>(planner, button)->isEnabled(), answered);
  QCOMPARE(session.errors.messages, QStringList{});
}

// What is wrong with a field is one of its labels to a screen reader, beside its caption.
void TestPlannerWindow::messagesAreTheFieldsLabels() {
  WindowSession session(kMorning);
  Click(session.set().main, "plannerButton");
  PlannerWindow* planner = session.set().planner;
  Type(planner, "ыыы");
  QCOMPARE(Text(planner, "pointLabel"), "Точка не найдена");
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Find<QLineEdit>(planner, "pointEdit"));
  QStringList labels;
  for (const auto& [label, relation] : field->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
  QVERIFY2(labels.contains("Точка не найдена") && labels.contains("Точка:"), qPrintable(labels.join(", ")));
  QCOMPARE(field->text(QAccessible::Description), "Точка не найдена");
}

void TestPlannerWindow::calendarDropsFromTheKeyboard_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
  QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

// As a drop-down list does, and the date stays as it was.
void TestPlannerWindow::calendarDropsFromTheKeyboard() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  WindowSession session(kMorning);
  Click(session.set().main, "plannerButton");
  auto* date = Find<QDateEdit>(session.set().planner, "startDateEdit");
  date->setFocus();
  QTest::keyClick(date, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
  QWidget* popup = QApplication::activePopupWidget();
  QVERIFY(popup != nullptr);
  QVERIFY(popup->findChild<QCalendarWidget*>() != nullptr);
  popup->close();
  QCOMPARE(date->date(), QDate(2004, 3, 1));
}

void TestPlannerWindow::fromTheMainWindow() {
  WindowSession session(kMorning);
  Click(session.set().main, "plannerButton");
  PlannerWindow* planner = session.set().planner;
  QVERIFY(planner->isVisible());
  QVERIFY(!session.set().main->isVisible());
  QCOMPARE(Find<QDateEdit>(planner, "startDateEdit")->date(), QDate(2004, 3, 1));
  QCOMPARE(Find<QSpinBox>(planner, "daysSpin")->value(), 10);
  for (const char* check : {"ziwuCheck", "lingguiCheck", "naziCheck", "feitengCheck"})
    QVERIFY(Find<QCheckBox>(planner, check)->isChecked());
  Type(planner, QStringLiteral("zusanli"));
  auto* table = Find<QTableWidget>(planner, "resultTable");
  QCOMPARE(table->rowCount(), 11);
  QCOMPARE(Row(table, 0), (QStringList{"01.03.2004, пн", "7:00—9:00", "Цзы-У по ветвям", "собственная точка"}));
  QCOMPARE(Row(table, 2), (QStringList{"02.03.2004, вт", "23:00—1:00", "Цзы-У", "открыта"}));
  QCOMPARE(Text(planner, "summaryLabel"), QStringLiteral("Открытий: 11"));
  QCOMPARE(TextColour(planner, "summaryLabel"), colours::kComputed);
  QVERIFY(Text(planner, "pointLabel").isEmpty());
  Click(planner, "backButton");
  QVERIFY(!planner->isVisible());
  QVERIFY(session.set().main->isVisible());
  QVERIFY(session.errors.messages.isEmpty());
}

// The card's point, beside the card, which «Назад» leaves open with its table.
void TestPlannerWindow::fromTheCard() {
  WindowSession session(kMorning);
  Click(session.set().main, "ziwuButton");
  Click(session.set().method("ziwu"), "fiveShuButton");
  Click(session.set().fiveShu->cellButton(1, 1));
  PointCard* card = session.set().pointCard;
  QVERIFY(card->isVisible());
  Click(card, "whenOpenButton");
  PlannerWindow* planner = session.set().planner;
  QVERIFY(planner->isVisible());
  QCOMPARE(Find<QLineEdit>(planner, "pointEdit")->text(), card->windowTitle());
  QVERIFY(Find<QTableWidget>(planner, "resultTable")->rowCount() > 0);
  Click(planner, "backButton");
  QVERIFY(!planner->isVisible());
  QVERIFY(card->isVisible());
  QVERIFY(session.set().fiveShu->isVisible());
  QVERIFY(!session.set().main->isVisible());
}

// From 15 June 2005 Хэ-гу passes with Цзу-линь-ци at 15:00—17:00; the role names it as a
// link, blue and underlined, which opens its card by the mouse, Enter or Space, while a
// role that names no other point (its source point role in the branches' method) links
// nowhere and stays black.
void TestPlannerWindow::rolesLinkTheirPoint_data() {
  QTest::addColumn<int>("key");  // 0: the mouse
  QTest::newRow("by the mouse") << 0;
  QTest::newRow("by Enter") << int(Qt::Key_Return);
  QTest::newRow("by Space") << int(Qt::Key_Space);
}

void TestPlannerWindow::rolesLinkTheirPoint() {
  QFETCH(int, key);
  const Moment june{2005, 6, 15, 10, 0, 0};
  WindowSession session(june);
  Click(session.set().main, "plannerButton");
  PlannerWindow* planner = session.set().planner;
  Type(planner, QStringLiteral("Хэ-гу"));
  auto* table = Find<QTableWidget>(planner, "resultTable");
  const int roleColumn = table->columnCount() - 1;
  int passing = -1;
  int own = -1;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QString role = table->item(row, roleColumn)->text();
    if (passing < 0 && role == QStringLiteral("проходит с Цзу-линь-ци (VB.41)")) passing = row;
    if (own < 0 && role == QStringLiteral("точка-юань")) own = row;
  }
  QVERIFY(passing >= 0 && own >= 0);
  QTableWidgetItem* link = table->item(passing, roleColumn);
  QCOMPARE(link->foreground().color(), colours::kComputed);
  QVERIFY(link->font().underline());
  QCOMPARE(link->toolTip(), "проходит с Цзу-линь-ци (VB.41)\nОткрыть карточку точки Цзу-линь-ци (VB.41)");
  QCOMPARE(table->item(own, roleColumn)->toolTip(), "точка-юань");
  QCOMPARE(table->item(own, roleColumn)->foreground().color(), QColor(Qt::black));
  QVERIFY(!table->item(own, roleColumn)->font().underline());

  PointCard* card = session.set().pointCard;
  QApplication::setActiveWindow(planner);
  table->setFocus();
  // A role that names no other point opens no card.
  table->setCurrentCell(own, 0);
  if (key != 0) QTest::keyClick(table, static_cast<Qt::Key>(key));
  QVERIFY(!card->isVisible());
  if (key == 0) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(link).center());
  } else {
    table->setCurrentCell(passing, 0);
    QTest::keyClick(table, static_cast<Qt::Key>(key));
  }
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), "Цзу-линь-ци (VB.41)");
  QVERIFY(planner->isVisible());
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestPlannerWindow::nothingOpens() {
  WindowSession session(kMorning);
  PlannerWindow* planner = session.set().planner;
  ShowOrRaise(planner);
  Type(planner, QStringLiteral("E.36"));
  for (const char* check : {"ziwuCheck", "naziCheck", "feitengCheck"}) Click(planner, check);
  QCOMPARE(Find<QTableWidget>(planner, "resultTable")->rowCount(), 0);
  QCOMPARE(Text(planner, "summaryLabel"), Utf8(NoOpeningsText()));
  QCOMPARE(TextColour(planner, "summaryLabel"), colours::kNotice);
  QVERIFY(Find<QPushButton>(planner, "saveButton")->isEnabled());
  Click(planner, "naziCheck");
  QCOMPARE(Find<QTableWidget>(planner, "resultTable")->rowCount(), 10);
  QCOMPARE(Text(planner, "summaryLabel"), QStringLiteral("Открытий: 10"));
  QCOMPARE(TextColour(planner, "summaryLabel"), colours::kComputed);
  Find<QSpinBox>(planner, "daysSpin")->setValue(60);
  QCOMPARE(Find<QTableWidget>(planner, "resultTable")->rowCount(), 60);
}

void TestPlannerWindow::unknownPoint() {
  WindowSession session(kMorning);
  PlannerWindow* planner = session.set().planner;
  ShowOrRaise(planner);
  Type(planner, QStringLiteral("Тай"));
  QCOMPARE(Text(planner, "pointLabel"),
           QStringLiteral("Подходят: Тай-бай (RP.3), Тай-и (E.23), Тай-си (R.3), Тай-чун (F.3), Тай-юань (P.9)"));
  QCOMPARE(TextColour(planner, "pointLabel"), colours::kNotice);
  QCOMPARE(Find<QTableWidget>(planner, "resultTable")->rowCount(), 0);
  QVERIFY(Text(planner, "summaryLabel").isEmpty());
  for (const char* button : {"copyButton", "printButton", "saveButton"})
    QVERIFY(!Find<QPushButton>(planner, button)->isEnabled());
  Type(planner, QStringLiteral("Тай-си"));
  QVERIFY(Text(planner, "pointLabel").isEmpty());
  QVERIFY(Find<QPushButton>(planner, "saveButton")->isEnabled());

  // A real point that no method opens is told so, not taken for a typo.
  Type(planner, QStringLiteral("SP6"));
  QVERIFY2(Text(planner, "pointLabel").startsWith(QStringLiteral("Сань-инь-цзяо (RP.6) не открывается")),
           qPrintable(Text(planner, "pointLabel")));
  QVERIFY(!Find<QPushButton>(planner, "saveButton")->isEnabled());
}

// Enter puts the field's point into the prescription and empties the field; the table
// has the openings of every point, each row naming its point; Delete takes the chosen
// point out.
void TestPlannerWindow::prescription() {
  WindowSession session(kMorning);
  PlannerWindow* planner = session.set().planner;
  ShowOrRaise(planner);
  auto* list = Find<QListWidget>(planner, "prescriptionList");
  auto* table = Find<QTableWidget>(planner, "resultTable");
  Type(planner, QStringLiteral("E.36"));
  const int zusanli = table->rowCount();
  QTest::keyClick(Find<QLineEdit>(planner, "pointEdit"), Qt::Key_Return);
  QCOMPARE(list->count(), 1);
  QCOMPARE(list->item(0)->text(), QStringLiteral("Цзу-сань-ли (E.36)"));
  QVERIFY(Find<QLineEdit>(planner, "pointEdit")->text().isEmpty());
  QCOMPARE(table->rowCount(), zusanli);
  QCOMPARE(ColumnOf(table, "Точка"), -1);

  Type(planner, QStringLiteral("LI4"));
  const int pointColumn = ColumnOf(table, "Точка");
  QCOMPARE(pointColumn, 2);
  QSet<QString> points;
  for (int r = 0; r < table->rowCount(); ++r) points.insert(table->item(r, pointColumn)->text());
  QCOMPARE(points, (QSet<QString>{"Цзу-сань-ли (E.36)", "Хэ-гу (GI.4)"}));
  QTest::keyClick(Find<QLineEdit>(planner, "pointEdit"), Qt::Key_Return);
  QCOMPARE(list->count(), 2);
  QVERIFY(planner->result().rows.size() > static_cast<std::size_t>(zusanli));

  // Twenty at most: the field's point beyond them is told to wait.
  for (const char* code : {"P.5", "P.7", "P.8", "P.9", "P.10", "P.11", "GI.1", "GI.2", "GI.3", "GI.5", "GI.11", "E.41",
                           "E.42", "E.43", "E.44", "E.45", "RP.1", "RP.2"}) {
    Type(planner, QString::fromLatin1(code));
    QTest::keyClick(Find<QLineEdit>(planner, "pointEdit"), Qt::Key_Return);
  }
  QCOMPARE(list->count(), 20);
  Type(planner, QStringLiteral("RP.3"));
  QCOMPARE(Text(planner, "pointLabel"), QStringLiteral("В назначении уже 20 точек: уберите одну, чтобы добавить эту."));
  QTest::keyClick(Find<QLineEdit>(planner, "pointEdit"), Qt::Key_Return);
  QCOMPARE(list->count(), 20);
  QCOMPARE(planner->result().query.keys.size(), std::size_t{20});
  for (int i = 2; i < 20; ++i) delete list->takeItem(2);
  Find<QLineEdit>(planner, "pointEdit")->clear();

  list->setFocus();
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete);
  QCOMPARE(list->count(), 1);
  QCOMPARE(list->item(0)->text(), QStringLiteral("Хэ-гу (GI.4)"));
  for (const OpeningRow& row : planner->result().rows) QCOMPARE(row.opening.key, std::string_view("Hegu"));
}

// The planner shows the closed hours it reads the Ziwu by, and changes them for the run:
// the table, its document and the Ziwu window's switch follow.
void TestPlannerWindow::readingsSwitch() {
  WindowSession session(kMorning);
  PlannerWindow* planner = session.set().planner;
  ShowOrRaise(planner);
  Type(planner, QStringLiteral("E.36"));
  auto* fill = Find<QComboBox>(planner, "fillBox");
  QCOMPARE(fill->currentText(), QStringLiteral("не заполнять"));
  QCOMPARE(Find<QComboBox>(planner, "fiveBox")->currentText(), QStringLiteral("Чжао-хай во все дни"));
  const std::size_t classical = planner->result().rows.size();
  QTest::keyClick(fill, Qt::Key_Down);
  QCOMPARE(fill->currentText(), QStringLiteral("по соединению дней"));
  QCOMPARE(ZiwuFillIn(planner->result().query.readings), ZiwuFill::Partner);
  QVERIFY(planner->result().rows.size() != classical);
  QVERIFY(PlannerDocument(planner->result())
              ->toPlainText()
              .contains(QStringLiteral("Закрытые часы Цзы-У: по соединению дней; остаток 5: Чжао-хай во все дни.")));
  ShowOrRaise(session.set().method("ziwu"));
  QCOMPARE(Find<QComboBox>(session.set().method("ziwu"), "fillBox")->currentText(),
           QStringLiteral("по соединению дней"));
  QVERIFY(session.errors.messages.isEmpty());
}

void TestPlannerWindow::clockColumnWithLongitude() {
  WindowSession plain(kMorning);
  // Without solar time the clock column is left out, not hidden: a screen reader reads a
  // hidden column too.
  auto* plainTable = Find<QTableWidget>(plain.set().planner, "resultTable");
  QCOMPARE(plainTable->columnCount(), 4);
  QCOMPARE(plainTable->horizontalHeaderItem(2)->text(), "Метод");
  // Shown, the window still hides none of them.
  ShowOrRaise(plain.set().planner);
  Type(plain.set().planner, QStringLiteral("E.36"));
  for (int c = 0; c < plainTable->columnCount(); ++c) QVERIFY(!plainTable->isColumnHidden(c));
  WindowSession solar(kMorning, 37.62);
  PlannerWindow* planner = solar.set().planner;
  ShowOrRaise(planner);
  Type(planner, QStringLiteral("E.36"));
  auto* table = Find<QTableWidget>(planner, "resultTable");
  QCOMPARE(table->horizontalHeaderItem(2)->text(), "Часы");
  QVERIFY2(QRegularExpression(QStringLiteral("^\\d+:\\d\\d—\\d+:\\d\\d$")).match(table->item(0, 2)->text()).hasMatch(),
           qPrintable(table->item(0, 2)->text()));
}

void TestPlannerWindow::copiesEveryForm() {
  WindowSession session(kMorning);
  PlannerWindow* planner = session.set().planner;
  ShowOrRaise(planner);
  Type(planner, QStringLiteral("E.36"));
  Click(planner, "copyButton");
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
  QCOMPARE(copied->data(QStringLiteral("application/rtf")), copied->data(QStringLiteral("text/rtf")));
  QVERIFY(copied->html().contains(QStringLiteral("собственная точка")));
  const QString text = copied->text();
  QVERIFY(text.startsWith(QStringLiteral("Когда открыта точка Цзу-сань-ли (E.36)\n")));
  QVERIFY(text.contains(QStringLiteral("Дата\tВремя\tМетод\tРоль\n")));
  QVERIFY(text.contains(QStringLiteral("02.03.2004, вт\t23:00—1:00\tЦзы-У\tоткрыта\n")));
}

// Typed into from the start, Tab through every control to «Назад», and back.
void TestPlannerWindow::keyboardAlone() {
  WindowSession session(kMorning);
  MainWindow* main = session.set().main;
  main->show();
  auto* plannerButton = Find<QPushButton>(main, "plannerButton");
  plannerButton->setFocus();
  QTest::keyClick(plannerButton, Qt::Key_Space);
  PlannerWindow* planner = session.set().planner;
  QVERIFY(planner->isVisible());
  // The offscreen platform activates no window: each window's own focus stands for it.
  QCOMPARE(planner->focusWidget(), Find<QLineEdit>(planner, "pointEdit"));
  TypeInto(planner->focusWidget(), QStringLiteral("хоу си"));
  QVERIFY(Find<QTableWidget>(planner, "resultTable")->rowCount() > 0);
  QStringList reached;
  for (int i = 0; i < 20 && planner->focusWidget() != Find<QWidget>(planner, "backButton"); ++i) {
    QTest::keyClick(planner->focusWidget(), Qt::Key_Tab);
    reached << planner->focusWidget()->objectName();
  }
  for (const char* control : {"startDateEdit", "daysSpin", "ziwuCheck", "feitengCheck", "resultTable", "copyButton",
                              "saveButton", "backButton"})
    QVERIFY2(reached.contains(QString::fromLatin1(control)), qPrintable(reached.join(u' ')));
  QTest::keyClick(planner->focusWidget(), Qt::Key_Space);
  QVERIFY(!planner->isVisible());
  QVERIFY(main->isVisible());
}

void TestPlannerWindow::helpTopic() {
  WindowSession session(kMorning);
  Click(session.set().main, "plannerButton");
  Click(session.set().planner, "helpButton");
  QVERIFY(session.set().help->isVisible());
  QCOMPARE(session.set().help->windowTitle(), QStringLiteral("Справка: Когда открыта точка"));
  Click(session.set().planner, "backButton");
  QVERIFY(!session.set().help->isVisible());
  QVERIFY(session.errors.messages.isEmpty());
}

KORVEL_WINDOW_TEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
