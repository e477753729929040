#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "calendar/clock.h"
#include "reference/Unit_BaMai.h"
#include "reference/Unit_HelpText.h"
#include "reference/Unit_Point.h"
#include "reference/Unit_WuShu.h"
#include "reference/colour_button.h"
#include "shell/Unit_Main.h"
#include "shell/resource_module.h"
#include "shell/startup.h"
#include "shell/utf8.h"
#include "support/window_test.h"
#include "tortoise/Unit_LingGui.h"
#include "ziwu/Unit_ZiWu.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

enum class Table { WuShu, BaMai };

// The tables reached from the main window as a user reaches them.
struct Session : WindowSession {
  Session() : WindowSession({2005, 6, 15, 10, 0, 0}) {}

  FixedDialog* Open(Table table) {
    set().MainForm->show();
    if (table == Table::WuShu) {
      Click(set().MainForm->Button3);
      Click(set().ZiWu->Button2);
      return set().WuShu;
    }
    Click(set().MainForm->Button5);
    Click(set().LingGui->Button2);
    return set().BaMai;
  }

  QWidget* MethodWindow(Table table) {
    return table == Table::WuShu ? static_cast<QWidget*>(set().ZiWu) : static_cast<QWidget*>(set().LingGui);
  }

  void ClickPoint(Table table, const QString& button) {
    auto* control = Open(table)->findChild<QAbstractButton*>(button);
    QVERIFY2(control != nullptr, qPrintable(button));
    Click(control);
  }
};

QString Description(const char* module, int id) { return ModuleText(ResourceModule(QString::fromLatin1(module)), id); }

QImage Picture(const char* module, const char* name) {
  return ModulePicture(ResourceModule(QString::fromLatin1(module)), name);
}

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
  void backHidesCardAndHelp_data();
  void backHidesCardAndHelp();
  void fillStopsAtAMissingPicture();
  void labels_data();
  void labels();
  void cellsFitTheirCaptions();
  void pressedCellTurnsGrey();
};

// Every cell and point button, found by name, opens the card of its own point.
void TestReferenceWindows::buttonsOpenTheirCards_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("module");
  QTest::addColumn<int>("descriptionId");
  for (const FiveShuCell& cell : kFiveShuCells) {
    const CataloguePoint& point = PointOf(cell);
    const QString button = QStringLiteral("ColorButton%1_%2").arg(cell.row).arg(cell.column);
    QTest::addRow("five shu %s: %s", qPrintable(button), qPrintable(Utf8(point.displayName)))
        << Table::WuShu << button << Utf8(point.displayName) << Utf8(ModuleFileName(point.module))
        << point.descriptionId;
  }
  for (const VesselRow& row : kVesselRows) {
    const CataloguePoint& point = PointOf(row);
    const QString button = QStringLiteral("ColorButton%1").arg(row.row);
    QTest::addRow("eight vessels %s: %s", qPrintable(button), qPrintable(Utf8(point.displayName)))
        << Table::BaMai << button << Utf8(point.displayName) << Utf8(ModuleFileName(point.module))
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
  const auto* control = session.Open(table)->findChild<QAbstractButton*>(button);
  QVERIFY(control != nullptr);
  // A five shu cell shows the name without its channel code, a vessel button the whole name.
  if (table == Table::WuShu)
    QVERIFY2(title.startsWith(control->text() + " (") && !control->text().contains(' '), qPrintable(control->text()));
  else
    QCOMPARE(control->text(), title);
  session.ClickPoint(table, button);
  const TPoint* card = session.set().Point;
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), title);
  const QString description = Description(qPrintable(module), descriptionId);
  QVERIFY(!description.isEmpty());
  QCOMPARE(card->Memo1->toPlainText(), description);
  QCOMPARE(card->Image_W->pixmap().size(), QSize(64, 24));
  QCOMPARE(card->Image_B->pixmap().size(), QSize(180, 216));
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
  QTest::newRow("Цзу-линь-ци, five shu table") << Table::WuShu << "ColorButton11_3" << 232 << 104 << "ZULINQI";
  QTest::newRow("Цзу-линь-ци, eight vessels table") << Table::BaMai << "ColorButton3" << 232 << 104 << "ZULINQI";
  QTest::newRow("Хоу-си, five shu table") << Table::WuShu << "ColorButton9_3" << 228 << 107 << "HOUXI";
  QTest::newRow("Хоу-си, eight vessels table") << Table::BaMai << "ColorButton5" << 228 << 107 << "HOUXI";
}

void TestReferenceWindows::confluentPointsShowTheKzwCard() {
  QFETCH(Table, table);
  QFETCH(QString, button);
  QFETCH(int, kzwId);
  QFETCH(int, klgId);
  QFETCH(QString, key);
  Session session;
  session.ClickPoint(table, button);
  const TPoint* card = session.set().Point;
  QCOMPARE(card->Memo1->toPlainText(), Description("Kzw.dll", kzwId));
  QVERIFY(card->Memo1->toPlainText() != Description("Klg.dll", klgId));
  QCOMPARE(Shown(card->Image_W), Picture("Kzw.dll", qPrintable("W_" + key)).convertToFormat(QImage::Format_RGB32));
  QCOMPARE(Shown(card->Image_B), Picture("Kzw.dll", qPrintable("B_" + key)).convertToFormat(QImage::Format_RGB32));
}

void TestReferenceWindows::cardIsRefilledInPlace() {
  Session session;
  TWuShu* table = static_cast<TWuShu*>(session.Open(Table::WuShu));
  QCOMPARE(table->focusWidget(), table->Button1);
  TPoint* card = session.set().Point;
  QCOMPARE(card->windowTitle(), QString());
  Click(table->ColorButton1_1);
  QCOMPARE(card->focusWidget(), card->Button1);
  const QImage shaoshang = Shown(card->Image_B);
  card->Memo1->setPlainText("typed by the user");
  Click(table->ColorButton10_5);
  QCOMPARE(session.set().Point, card);
  QCOMPARE(card->windowTitle(), "Цзу-сань-ли (E.36)");
  QCOMPARE(card->Memo1->toPlainText(), Description("Kzw.dll", 233));
  QVERIFY(Shown(card->Image_B) != shaoshang);
  // The same point again reloads what the user typed over.
  card->Memo1->setPlainText("typed again");
  Click(table->ColorButton10_5);
  QCOMPARE(card->Memo1->toPlainText(), Description("Kzw.dll", 233));
  int cards = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) cards += dynamic_cast<const TPoint*>(window) ? 1 : 0;
  QCOMPARE(cards, 1);
  // "Закрыть" hides the card and keeps what it showed; the table stays.
  Click(card->Button1);
  QVERIFY(!card->isVisible() && table->isVisible());
  QCOMPARE(card->windowTitle(), "Цзу-сань-ли (E.36)");
  Click(table->ColorButton1_1);
  QCOMPARE(card->windowTitle(), "Шао-шан (P.11)");
  QCOMPARE(card->focusWidget(), card->Button1);
}

void TestReferenceWindows::backHidesCardAndHelp_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<bool>("cardAndHelpOpen");
  QTest::newRow("five shu table, card and help open") << Table::WuShu << true;
  QTest::newRow("five shu table alone") << Table::WuShu << false;
  QTest::newRow("eight vessels table, card and help open") << Table::BaMai << true;
  QTest::newRow("eight vessels table alone") << Table::BaMai << false;
}

void TestReferenceWindows::backHidesCardAndHelp() {
  QFETCH(Table, table);
  QFETCH(bool, cardAndHelpOpen);
  Session session;
  FixedDialog* window = session.Open(table);
  WindowSet& set = session.set();
  if (cardAndHelpOpen) {
    Click(window->findChild<QAbstractButton*>(table == Table::WuShu ? "ColorButton2_3" : "ColorButton7"));
    Click(window->findChild<QPushButton*>("Button2"));
    QVERIFY(set.Point->isVisible() && set.HelpText->isVisible() && window->isVisible());
    QCOMPARE(set.HelpText->windowTitle(),
             table == Table::WuShu ? "Пять шу-точек" : "Восемь точек слияния с восемью сосудами");
  }
  Click(window->findChild<QPushButton*>("Button1"));
  QVERIFY(!window->isVisible());
  QVERIFY(!set.Point->isVisible());
  QVERIFY(!set.HelpText->isVisible());
  QVERIFY(session.MethodWindow(table)->isVisible());
  QVERIFY(!set.MainForm->isVisible());
}

// The card shows itself, sets its title and description and the characters picture,
// then stops at the location picture the module lacks; the old location stays.
void TestReferenceWindows::fillStopsAtAMissingPicture() {
  Session session;
  TWuShu* table = static_cast<TWuShu*>(session.Open(Table::WuShu));
  Click(table->ColorButton10_5);
  TPoint* card = session.set().Point;
  const QImage zusanli = Shown(card->Image_B);
  const QString description = Description("Kzw.dll", 255);
  QVERIFY(QFile::remove(session.files.path("Kzw.dll")));
  QVERIFY(QFile::copy(QStringLiteral(KZW_WITHOUT_LOCATION), session.files.path("Kzw.dll")));
  Click(table->ColorButton1_1);
  QCOMPARE(session.errors.messages, QStringList{"Не найден рисунок B_SHAOSHANG в Kzw.dll"});
  QVERIFY(card->isVisible());
  QCOMPARE(card->windowTitle(), "Шао-шан (P.11)");
  QCOMPARE(card->Memo1->toPlainText(), description);
  QCOMPARE(Shown(card->Image_W), Picture("Kzw.dll", "W_SHAOSHANG").convertToFormat(QImage::Format_RGB32));
  QCOMPARE(Shown(card->Image_B), zusanli);
}

void TestReferenceWindows::labels_data() {
  QTest::addColumn<Table>("table");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("bevel");
  QTest::addColumn<QString>("text");
  QTest::newRow("five shu: first zang heading") << Table::WuShu << "Label1"
                                                << "Bevel1"
                                                << "Истоки\n(Дерево)";
  QTest::newRow("five shu: last fu heading") << Table::WuShu << "Label10"
                                             << "Bevel10"
                                             << "Устья\n(Земля)";
  QTest::newRow("five shu: zang group") << Table::WuShu << "Label11"
                                        << "Bevel11"
                                        << "Каналы цзан-органов";
  QTest::newRow("five shu: row 1") << Table::WuShu << "Label12"
                                   << "Bevel12"
                                   << "легких";
  QTest::newRow("five shu: fu group") << Table::WuShu << "Label18"
                                      << "Bevel18"
                                      << "Каналы фу-органов";
  QTest::newRow("five shu: row 10") << Table::WuShu << "Label22"
                                    << "Bevel22"
                                    << "желудка";
  QTest::newRow("five shu: row 11") << Table::WuShu << "Label24"
                                    << "Bevel23"
                                    << "желчного пузыря";
  QTest::newRow("five shu: row 12") << Table::WuShu << "Label25"
                                    << "Bevel24"
                                    << "мочевого пузыря";
  QTest::newRow("vessels: places heading") << Table::BaMai << "Label3"
                                           << "Bevel15"
                                           << "Места схождения (болезни)";
  QTest::newRow("vessels: row 1") << Table::BaMai << "Label4"
                                  << "Bevel1"
                                  << "Чун-май";
  QTest::newRow("vessels: row 7") << Table::BaMai << "Label11"
                                  << "Bevel7"
                                  << "Жэнь-май";
  QTest::newRow("vessels: row 8") << Table::BaMai << "Label10"
                                  << "Bevel8"
                                  << "Инь-цяо-май";
  QTest::newRow("vessels: pair 3") << Table::BaMai << "Label15"
                                   << "Bevel11"
                                   << "лопатки, шея, уши, внутренние углы глаз";
  QTest::newRow("vessels: pair 4") << Table::BaMai << "Label14"
                                   << "Bevel12"
                                   << "горло, легкие, диафрагма";
}

void TestReferenceWindows::labels() {
  QFETCH(Table, table);
  QFETCH(QString, label);
  QFETCH(QString, bevel);
  QFETCH(QString, text);
  Session session;
  const FixedDialog* window = session.Open(table);
  const auto* frame = window->findChild<QWidget*>(bevel);
  QVERIFY(frame != nullptr);
  const auto* control = frame->findChild<QLabel*>(label);
  QVERIFY(control != nullptr);
  QCOMPARE(control->text(), text);
  QCOMPARE(window->findChildren<QLabel*>(label).size(), 1);
}

// Every caption stands whole on its cell, and every cell inside the window.
void TestReferenceWindows::cellsFitTheirCaptions() {
  Session session;
  for (const FixedDialog* window : {session.Open(Table::WuShu), session.Open(Table::BaMai)}) {
    QApplication::processEvents();
    const QList<QAbstractButton*> cells = window->findChildren<QAbstractButton*>(QRegularExpression("^ColorButton"));
    QCOMPARE(cells.size(), window == session.set().WuShu ? 60 : 8);
    for (const QAbstractButton* cell : cells) {
      QVERIFY2(window->rect().contains(cell->geometry()), qPrintable(cell->objectName()));
      QVERIFY2(cell->fontMetrics().horizontalAdvance(cell->text()) < cell->width(), qPrintable(cell->text()));
    }
  }
}

void TestReferenceWindows::pressedCellTurnsGrey() {
  Session session;
  TWuShu* table = static_cast<TWuShu*>(session.Open(Table::WuShu));
  ColourButton* cell = table->ColorButton1_1;
  const QPoint corner(1, 1);
  QCOMPARE(cell->grab().toImage().pixelColor(corner), QColor(Qt::white));
  QTest::mousePress(cell, Qt::LeftButton);
  QCOMPARE(cell->grab().toImage().pixelColor(corner), QColor(0x80, 0x80, 0x80));
  QTest::mouseRelease(cell, Qt::LeftButton);
  QVERIFY(!cell->isDown() && !cell->isCheckable());
}

KORVEL_WINDOW_TEST_MAIN(TestReferenceWindows)
#include "test_reference_windows.moc"
