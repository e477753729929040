#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>

#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "files/resource_module.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "support/english_edition.h"
#include "support/readable_text.h"
#include "support/window_test.h"
#include "text/utf8.h"
#include "tortoise/tortoise_window.h"
#include "widgets/colour_button.h"
#include "ziwu/ziwu_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

enum class Table { FiveShu, EightVessels };

// The tables reached from the main window as a user reaches them.
struct Session : WindowSession {
  Session() : WindowSession({2005, 6, 15, 10, 0, 0}) {}

  FixedDialog* open(Table table) {
    set().main->show();
    if (table == Table::FiveShu) {
      Click(set().main, "ziwuButton");
      Click(set().method("ziwu"), "fiveShuButton");
      return set().fiveShu;
    }
    Click(set().main, "tortoiseButton");
    Click(set().method("tortoise"), "eightVesselsButton");
    return set().eightVessels;
  }

  QWidget* methodWindow(Table table) {
    return table == Table::FiveShu ? static_cast<QWidget*>(set().method("ziwu"))
                                   : static_cast<QWidget*>(set().method("tortoise"));
  }

  void clickPoint(Table table, const QString& button) {
    auto* control = open(table)->findChild<QAbstractButton*>(button);
    QVERIFY2(control != nullptr, qPrintable(button));
    Click(control);
  }
};

QString Description(const char* module, int id) { return ModuleText(ResourceModule(QString::fromLatin1(module)), id); }

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text a window shows or tells a screen reader: its title, each control's text,
// name and description, a list's items, a description's and a help text's words.
QStringList ShownTexts(const QWidget* window) {
  QStringList texts{window->windowTitle()};
  QList<const QWidget*> widgets{window};
  for (const QWidget* child : window->findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) texts << edit->toPlainText();
    if (const auto* browser = qobject_cast<const QTextEdit*>(widget)) texts << browser->toPlainText();
  }
  return texts;
}

QImage ModuleImage(const char* module, const char* name) {
  return ModulePicture(ResourceModule(QString::fromLatin1(module)), name);
}

QPlainTextEdit* Description(const PointCard* card) { return Find<QPlainTextEdit>(card, "descriptionBox"); }

QImage Shown(const QLabel* picture) { return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestReferenceWindows : public QObject {
  Q_OBJECT

 private slots:
  void buttonsOpenTheirCards_data();
  void buttonsOpenTheirCards();
  void confluentPointsShowTheKzwCard_data();
  void confluentPointsShowTheKzwCard();
  void cardIsRefilledInPlace();
  void englishCard_data();
  void englishCard();
  void englishWindowsHaveNoRussian_data();
  void englishWindowsHaveNoRussian();
  void backHidesCardAndHelp_data();
  void backHidesCardAndHelp();
  void missingPictureLeavesItsControlEmpty();
  void labels_data();
  void labels();
  void cellsFitTheirCaptions();
  void pressedCellTurnsGrey();
  void everyCardReadsToItsEnd();
  void tablesShowTheirWholeText();
};

// Every cell and point button, found by name, opens the card of its own point.
void TestReferenceWindows::buttonsOpenTheirCards_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("module");
  QTest::addColumn<int>("descriptionId");
  for (int row = 1; row <= kFiveShuRows; ++row)
    for (int column = 1; column <= kFiveShuColumns; ++column) {
      const CataloguePoint& point = FiveShuPoint(row, column);
      const QString button = QStringLiteral("cellButton%1_%2").arg(row).arg(column);
      QTest::addRow("five shu %s: %s", qPrintable(button), qPrintable(Utf8(point.russianName)))
          << Table::FiveShu << button << Utf8(PointName(point)) << Utf8(ModuleFileName(point.module))
          << point.descriptionId;
    }
  for (int row = 1; row <= kVesselRows; ++row) {
    const CataloguePoint& point = VesselRowPoint(row);
    const QString button = QStringLiteral("pointButton%1").arg(row);
    QTest::addRow("eight vessels %s: %s", qPrintable(button), qPrintable(Utf8(point.russianName)))
        << Table::EightVessels << button << Utf8(PointName(point)) << Utf8(ModuleFileName(point.module))
        << point.descriptionId;
  }
}

void TestReferenceWindows::buttonsOpenTheirCards() {
  QFETCH(Table, table);
  QFETCH(QString, button);
  QFETCH(QString, title);
  QFETCH(QString, module);
  QFETCH(int, descriptionId);
  Session session;
  const auto* control = session.open(table)->findChild<QAbstractButton*>(button);
  QVERIFY(control != nullptr);
  // A five shu cell shows the name without its channel code, a vessel button the whole name.
  if (table == Table::FiveShu)
    QVERIFY2(title.startsWith(control->text() + " (") && !control->text().contains(' '), qPrintable(control->text()));
  else
    QCOMPARE(control->text(), title);
  session.clickPoint(table, button);
  const PointCard* card = session.set().pointCard;
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), title);
  const QString description = Description(qPrintable(module), descriptionId);
  QVERIFY(!description.isEmpty());
  QCOMPARE(Description(card)->toPlainText(), description);
  QCOMPARE(Find<QLabel>(card, "charactersPicture")->pixmap().size(), QSize(64, 24));
  QCOMPARE(Find<QLabel>(card, "locationPicture")->pixmap().size(), QSize(180, 216));
  QCOMPARE(session.errors.messages, QStringList{});
}

// Цзу-линь-ци and Хоу-си are five shu points too: both tables show their Kzw.dll card,
// not the Klg.dll description the tortoise window shows for them.
void TestReferenceWindows::confluentPointsShowTheKzwCard_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("kzwId");
  QTest::addColumn<int>("klgId");
  QTest::addColumn<QString>("key");
  QTest::newRow("Цзу-линь-ци, five shu table") << Table::FiveShu << "cellButton11_3" << 232 << 104 << "ZULINQI";
  QTest::newRow("Цзу-линь-ци, eight vessels table") << Table::EightVessels << "pointButton3" << 232 << 104 << "ZULINQI";
  QTest::newRow("Хоу-си, five shu table") << Table::FiveShu << "cellButton9_3" << 228 << 107 << "HOUXI";
  QTest::newRow("Хоу-си, eight vessels table") << Table::EightVessels << "pointButton5" << 228 << 107 << "HOUXI";
}

void TestReferenceWindows::confluentPointsShowTheKzwCard() {
  QFETCH(Table, table);
  QFETCH(QString, button);
  QFETCH(int, kzwId);
  QFETCH(int, klgId);
  QFETCH(QString, key);
  Session session;
  session.clickPoint(table, button);
  const PointCard* card = session.set().pointCard;
  QCOMPARE(Description(card)->toPlainText(), Description("Kzw.dll", kzwId));
  QVERIFY(Description(card)->toPlainText() != Description("Klg.dll", klgId));
  QCOMPARE(Shown(Find<QLabel>(card, "charactersPicture")),
           ModuleImage("Kzw.dll", qPrintable("W_" + key)).convertToFormat(QImage::Format_RGB32));
  QCOMPARE(Shown(Find<QLabel>(card, "locationPicture")),
           ModuleImage("Kzw.dll", qPrintable("B_" + key)).convertToFormat(QImage::Format_RGB32));
}

void TestReferenceWindows::cardIsRefilledInPlace() {
  Session session;
  FiveShuWindow* table = static_cast<FiveShuWindow*>(session.open(Table::FiveShu));
  QCOMPARE(table->focusWidget(), Find(table, "backButton"));
  PointCard* card = session.set().pointCard;
  QCOMPARE(card->windowTitle(), QString());
  Click(table->cellButton(1, 1));
  QCOMPARE(card->focusWidget(), Find(card, "closeButton"));
  const QImage shaoshang = Shown(Find<QLabel>(card, "locationPicture"));
  Description(card)->setPlainText("typed by the user");
  Click(table->cellButton(10, 5));
  QCOMPARE(session.set().pointCard, card);
  QCOMPARE(card->windowTitle(), "Цзу-сань-ли (E.36)");
  QCOMPARE(Description(card)->toPlainText(), Description("Kzw.dll", 233));
  QVERIFY(Shown(Find<QLabel>(card, "locationPicture")) != shaoshang);
  // The same point again reloads what the user typed over.
  Description(card)->setPlainText("typed again");
  Click(table->cellButton(10, 5));
  QCOMPARE(Description(card)->toPlainText(), Description("Kzw.dll", 233));
  int cards = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) cards += dynamic_cast<const PointCard*>(window) ? 1 : 0;
  QCOMPARE(cards, 1);
  // "Закрыть" hides the card and keeps what it showed; the table stays.
  Click(card, "closeButton");
  QVERIFY(!card->isVisible() && table->isVisible());
  QCOMPARE(card->windowTitle(), "Цзу-сань-ли (E.36)");
  Click(table->cellButton(1, 1));
  QCOMPARE(card->windowTitle(), "Шао-шан (P.11)");
  QCOMPARE(card->focusWidget(), Find(card, "closeButton"));
}

// The English edition's card reads the point's English description from its module and
// shows the English copy of its location picture, whose words are English.
void TestReferenceWindows::englishCard_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("module");
  QTest::addColumn<int>("descriptionId");
  QTest::addColumn<QString>("key");
  QTest::newRow("Цзу-сань-ли, Kzw.dll") << Table::FiveShu << "cellButton10_5"
                                        << "Kzw.dll" << 233 << "ZUSANLI";
  QTest::newRow("Гун-сунь, Klg.dll") << Table::EightVessels << "pointButton1"
                                     << "Klg.dll" << 106 << "GONGSUN";
}

void TestReferenceWindows::englishCard() {
  QFETCH(Table, table);
  QFETCH(QString, button);
  QFETCH(QString, module);
  QFETCH(int, descriptionId);
  QFETCH(QString, key);
  const EnglishEdition english;
  Session session;
  session.clickPoint(table, button);
  const PointCard* card = session.set().pointCard;
  const ResourceModule read(module);
  const QString description = ModuleTextIn(read, descriptionId, pe::Language::English);
  QVERIFY(!description.isEmpty());
  QVERIFY(description != ModuleText(read, descriptionId));
  QCOMPARE(Description(card)->toPlainText(), description);
  const QImage picture = ModuleImage(qPrintable(module), qPrintable("B_" + key + "_EN"));
  QVERIFY(picture != ModuleImage(qPrintable(module), qPrintable("B_" + key)));
  QCOMPARE(Shown(Find<QLabel>(card, "locationPicture")), picture.convertToFormat(QImage::Format_RGB32));
  QCOMPARE(session.errors.messages, QStringList{});
}

// The windows of the confluent points, the tables, a card and a help text, as a user
// reaches them in the English edition, say nothing in Russian.
void TestReferenceWindows::englishWindowsHaveNoRussian_data() {
  QTest::addColumn<QString>("window");
  for (const char* window : {"tortoise", "feiteng", "five shu", "eight vessels", "card", "help"})
    QTest::newRow(window) << window;
}

void TestReferenceWindows::englishWindowsHaveNoRussian() {
  QFETCH(QString, window);
  const EnglishEdition english;
  Session session;
  const QWidget* shown = nullptr;
  if (window == u"tortoise" || window == u"feiteng") {
    session.set().main->show();
    Click(session.set().main, qPrintable(window + "Button"));
    shown = session.set().method(window.toStdString());
  } else if (window == u"five shu" || window == u"eight vessels") {
    shown = session.open(window == u"five shu" ? Table::FiveShu : Table::EightVessels);
  } else if (window == u"card") {
    session.clickPoint(Table::EightVessels, QStringLiteral("pointButton1"));
    shown = session.set().pointCard;
  } else {
    Click(session.open(Table::FiveShu), "helpButton");
    shown = session.set().help;
  }
  QVERIFY(shown->isVisible());
  for (const QString& text : ShownTexts(shown)) QVERIFY2(!HasCyrillic(text), qPrintable(text));
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestReferenceWindows::backHidesCardAndHelp_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<bool>("cardAndHelpOpen");
  QTest::newRow("five shu table, card and help open") << Table::FiveShu << true;
  QTest::newRow("five shu table alone") << Table::FiveShu << false;
  QTest::newRow("eight vessels table, card and help open") << Table::EightVessels << true;
  QTest::newRow("eight vessels table alone") << Table::EightVessels << false;
}

void TestReferenceWindows::backHidesCardAndHelp() {
  QFETCH(Table, table);
  QFETCH(bool, cardAndHelpOpen);
  Session session;
  FixedDialog* window = session.open(table);
  WindowSet& set = session.set();
  if (cardAndHelpOpen) {
    Click(window->findChild<QAbstractButton*>(table == Table::FiveShu ? "cellButton2_3" : "pointButton7"));
    Click(window, "helpButton");
    QVERIFY(set.pointCard->isVisible() && set.help->isVisible() && window->isVisible());
    QCOMPARE(set.help->windowTitle(),
             table == Table::FiveShu ? "Справка: Пять шу-точек" : "Справка: Восемь точек слияния с восемью сосудами");
  }
  Click(window, "backButton");
  QVERIFY(!window->isVisible());
  QVERIFY(!set.pointCard->isVisible());
  QVERIFY(!set.help->isVisible());
  QVERIFY(session.methodWindow(table)->isVisible());
  QVERIFY(!set.main->isVisible());
}

// The card shows itself with its title, description and characters picture; the location
// picture the module lacks is empty, not the last point's, and named once.
void TestReferenceWindows::missingPictureLeavesItsControlEmpty() {
  Session session;
  FiveShuWindow* table = static_cast<FiveShuWindow*>(session.open(Table::FiveShu));
  Click(table->cellButton(10, 5));
  PointCard* card = session.set().pointCard;
  QVERIFY(!Shown(Find<QLabel>(card, "locationPicture")).isNull());
  const QString description = Description("Kzw.dll", 255);
  QVERIFY(QFile::remove(session.files.path("Kzw.dll")));
  QVERIFY(QFile::copy(QStringLiteral(KZW_WITHOUT_LOCATION), session.files.path("Kzw.dll")));
  Click(table->cellButton(1, 1));
  QCOMPARE(session.errors.messages, QStringList{"Не найден рисунок B_SHAOSHANG в Kzw.dll"});
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), "Шао-шан (P.11)");
  QCOMPARE(Description(card)->toPlainText(), description);
  QCOMPARE(Shown(Find<QLabel>(card, "charactersPicture")),
           ModuleImage("Kzw.dll", "W_SHAOSHANG").convertToFormat(QImage::Format_RGB32));
  QVERIFY(Find<QLabel>(card, "locationPicture")->pixmap().isNull());
}

void TestReferenceWindows::labels_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<QString>("name");  // the label is name + "Label", its frame name + "Frame"
  QTest::addColumn<QString>("text");
  QTest::newRow("five shu: first zang heading") << Table::FiveShu << "zangColumn1"
                                                << "Истоки\n(Дерево)";
  QTest::newRow("five shu: last fu heading") << Table::FiveShu << "fuColumn5"
                                             << "Устья\n(Земля)";
  QTest::newRow("five shu: zang group") << Table::FiveShu << "zangGroup"
                                        << "Каналы цзан-органов";
  QTest::newRow("five shu: row 1") << Table::FiveShu << "row1"
                                   << "легких";
  QTest::newRow("five shu: fu group") << Table::FiveShu << "fuGroup"
                                      << "Каналы фу-органов";
  QTest::newRow("five shu: row 10") << Table::FiveShu << "row10"
                                    << "желудка";
  QTest::newRow("five shu: row 11") << Table::FiveShu << "row11"
                                    << "желчного пузыря";
  QTest::newRow("five shu: row 12") << Table::FiveShu << "row12"
                                    << "мочевого пузыря";
  QTest::newRow("vessels: places heading") << Table::EightVessels << "heading3"
                                           << "Места схождения (болезни)";
  QTest::newRow("vessels: row 1") << Table::EightVessels << "vessel1"
                                  << "Чун-май";
  QTest::newRow("vessels: row 7") << Table::EightVessels << "vessel7"
                                  << "Жэнь-май";
  QTest::newRow("vessels: row 8") << Table::EightVessels << "vessel8"
                                  << "Инь-цяо-май";
  QTest::newRow("vessels: pair 2, the places after the ears") << Table::EightVessels << "places2"
                                                              << "плечи, шея, щеки, за ушами, наружные углы глаз";
  QTest::newRow("vessels: pair 3") << Table::EightVessels << "places3"
                                   << "лопатки, шея, уши, внутренние углы глаз";
  QTest::newRow("vessels: pair 4") << Table::EightVessels << "places4"
                                   << "горло, легкие, грудь, диафрагма";
}

void TestReferenceWindows::labels() {
  QFETCH(Table, table);
  QFETCH(QString, name);
  QFETCH(QString, text);
  Session session;
  const FixedDialog* window = session.open(table);
  const auto* frame = window->findChild<QWidget*>(name + "Frame");
  QVERIFY(frame != nullptr);
  const auto* control = frame->findChild<QLabel*>(name + "Label");
  QVERIFY(control != nullptr);
  QCOMPARE(control->text(), text);
  QCOMPARE(window->findChildren<QLabel*>(name + "Label").size(), 1);
}

// Every caption stands whole on its cell, and every cell inside the window.
void TestReferenceWindows::cellsFitTheirCaptions() {
  Session session;
  for (const FixedDialog* window : {session.open(Table::FiveShu), session.open(Table::EightVessels)}) {
    QApplication::processEvents();
    const QList<QAbstractButton*> cells =
        window->findChildren<QAbstractButton*>(QRegularExpression("^(cell|point)Button"));
    QCOMPARE(cells.size(), window == session.set().fiveShu ? 60 : 8);
    for (const QAbstractButton* cell : cells) {
      QVERIFY2(window->rect().contains(cell->geometry()), qPrintable(cell->objectName()));
      QVERIFY2(cell->fontMetrics().horizontalAdvance(cell->text()) < cell->width(), qPrintable(cell->text()));
    }
  }
}

void TestReferenceWindows::pressedCellTurnsGrey() {
  Session session;
  FiveShuWindow* table = static_cast<FiveShuWindow*>(session.open(Table::FiveShu));
  ColourButton* cell = table->cellButton(1, 1);
  const QPoint corner(1, 1);
  QCOMPARE(cell->grab().toImage().pixelColor(corner), QColor(Qt::white));
  QTest::mousePress(cell, Qt::LeftButton);
  QCOMPARE(cell->grab().toImage().pixelColor(corner), QColor(0x80, 0x80, 0x80));
  QTest::mouseRelease(cell, Qt::LeftButton);
  QVERIFY(!cell->isDown() && !cell->isCheckable());
}

// All 72 cards, also those no table button opens: the description from its start, with
// its end within reach of the scroll bar.
void TestReferenceWindows::everyCardReadsToItsEnd() {
  Session session;
  PointCard* card = session.set().pointCard;
  for (const CataloguePoint& point : kPointCatalogue) {
    card->showPoint(Utf8(point.key));
    QCOMPARE(card->windowTitle(), Utf8(PointName(point)));
    QPlainTextEdit* box = Description(card);
    QVERIFY(!box->toPlainText().isEmpty());
    QVERIFY2(StartIsShown(box) && EndIsReachable(box), qPrintable(Utf8(point.russianName)));
  }
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestReferenceWindows::tablesShowTheirWholeText() {
  Session session;
  for (const Table table : {Table::FiveShu, Table::EightVessels}) {
    FixedDialog* window = session.open(table);
    QCOMPARE(ClippedLabels(window), QStringList{});
  }
}

KORVEL_WINDOW_TEST_MAIN(TestReferenceWindows)
#include "test_reference_windows.moc"
