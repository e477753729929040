#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

#include "app/main_window.h"
#include "app/settings_problem.h"
#include "app/settings_window.h"
#include "planner/planner_window.h"
#include "settings/settings_storage.h"
#include "support/window_tour.h"
#include "tortoise/tortoise_reading.h"
#include "ziwu/ziwu_reading.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// Christmas morning by Moscow's clock; at Moscow's longitude the sun is half an hour behind,
// 10:29 by the sundial.
const Moment kMorning{2026, 12, 25, 10, 59, 0};

struct SettingsTour : WindowTour {
  SettingsTour() : WindowTour(kMorning, std::nullopt, QTimeZone("Europe/Moscow")) {}
  SettingsWindow* window() { return windows.set().settings; }
  UserSettings stored() { return settings.storage().read().settings; }
  bool storeWritten() { return QFile::exists(settingsFolder.filePath(QStringLiteral("Lomeran.conf"))); }
  void open() { follow({"main/settingsButton"}); }
  void type(const char* field, const QString& text) {
    auto* edit = Find<QLineEdit>(window(), field);
    edit->setFocus();
    edit->selectAll();
    // As a keyboard of any layout types it; QTest's own typing takes Latin-1 alone.
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &press);
    }
  }
  void press(Qt::Key key) { QTest::keyClick(window()->focusWidget(), key); }
};

}  // namespace

class TestSettingsWindow : public QObject {
  Q_OBJECT

 private slots:
  // By default the clock counts, and the place's controls wait for the sun to be chosen.
  void opensWithTheDefaults() {
    SettingsTour tour;
    tour.open();
    QVERIFY(tour.window()->isVisible());
    QVERIFY(tour.windows.set().main->isVisible());
    QVERIFY(Find<QRadioButton>(tour.window(), "clockRadio")->isChecked());
    QVERIFY(!Find<QLineEdit>(tour.window(), "placeSearchEdit")->isEnabled());
    QCOMPARE(Find<QComboBox>(tour.window(), "fillBox")->currentText(), QStringLiteral("не заполнять"));
    QCOMPARE(Find<QComboBox>(tour.window(), "fiveBox")->currentText(), QStringLiteral("Чжао-хай во все дни"));
    QCOMPARE(Text(tour.window(), "offsetLabel"), QString());
  }

  void controlCommaOpensIt() {
    SettingsTour tour;
    tour.follow({});
    QVERIFY(QTest::qWaitForWindowActive(tour.windows.set().main));
    QTest::keyClick(tour.windows.set().main, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(tour.window()->isVisible());
  }

  // A place found by its name in any case, chosen, and kept by Enter from the search field;
  // the run follows the sun at once.
  void placeFromTheList() {
    SettingsTour tour;
    tour.open();
    Click(tour.window(), "solarRadio");
    tour.type("placeSearchEdit", QStringLiteral("МОСК"));
    auto* list = Find<QListWidget>(tour.window(), "placeList");
    QCOMPARE(list->item(0)->text(), QStringLiteral("Москва, Россия"));
    list->setCurrentRow(0);
    QCOMPARE(Find<QLineEdit>(tour.window(), "longitudeEdit")->text(), QStringLiteral("37,61556"));
    QCOMPARE(Text(tour.window(), "offsetLabel"), QStringLiteral("Сейчас солнечное время на 30 мин раньше часов"));
    Find<QLineEdit>(tour.window(), "placeSearchEdit")->setFocus();
    tour.press(Qt::Key_Return);
    QVERIFY(!tour.window()->isVisible());
    QCOMPARE(tour.stored().longitude, std::optional<double>(37.61556));
    QCOMPARE(tour.stored().place, QStringLiteral("Москва"));
    QVERIFY(tour.time.read().solar);
    QVERIFY2(Text(tour.windows.set().main, "todayLabel").contains(u"10:29"),
             qPrintable(Text(tour.windows.set().main, "todayLabel")));
    // Opened again, it shows the place kept.
    tour.open();
    QVERIFY(Find<QRadioButton>(tour.window(), "solarRadio")->isChecked());
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Москва, Россия"));
  }

  void longitudeTypedIn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("longitude");
    QTest::addColumn<QString>("offset");
    QTest::newRow("a point") << "100.5" << std::optional<double>(100.5)
                             << "Сейчас солнечное время на 222 мин позже часов";
    QTest::newRow("a comma and the minus sign")
        << "\u221274,01" << std::optional<double>(-74.01) << "Сейчас солнечное время на 476 мин раньше часов";
    QTest::newRow("the zone's own meridian")
        << "45" << std::optional<double>(45.0) << "Сейчас солнечное время совпадает с часами";
    QTest::newRow("beyond 180") << "200" << std::optional<double>() << "";
    QTest::newRow("not a number") << "Москва" << std::optional<double>() << "";
  }
  void longitudeTypedIn() {
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, longitude);
    QFETCH(QString, offset);
    SettingsTour tour;
    tour.open();
    Click(tour.window(), "solarRadio");
    Find<QListWidget>(tour.window(), "placeList")->setCurrentRow(3);
    tour.type("longitudeEdit", typed);
    auto* ok = Find<QPushButton>(tour.window(), "okButton");
    QCOMPARE(ok->isEnabled(), longitude.has_value());
    if (!longitude) {
      QVERIFY(Text(tour.window(), "offsetLabel").startsWith(u"Долгота — число градусов от −180 до 180"));
      tour.press(Qt::Key_Return);
      QVERIFY(tour.window()->isVisible());
      QVERIFY(!tour.storeWritten());
      return;
    }
    QCOMPARE(Text(tour.window(), "offsetLabel"), offset);
    QCOMPARE(Find<QListWidget>(tour.window(), "placeList")->currentRow(), -1);
    Click(ok);
    QCOMPARE(tour.stored().longitude, longitude);
    QCOMPARE(tour.stored().place, QString());  // a longitude of one's own has no place
  }

  // The methods' defaults, kept and followed by the method windows.
  void methodDefaults() {
    SettingsTour tour;
    tour.open();
    Find<QComboBox>(tour.window(), "fillBox")->setCurrentIndex(1);
    Find<QComboBox>(tour.window(), "fiveBox")->setCurrentIndex(1);
    Click(tour.window(), "okButton");
    QCOMPARE(ZiwuFillIn(tour.stored().readings), ZiwuFill::Partner);
    QCOMPARE(TortoiseFiveIn(tour.stored().readings), TortoiseFive::YinYang);
    QCOMPARE(ZiwuFillIn(tour.windows.readings()), ZiwuFill::Partner);
    tour.follow({"main/ziwuButton"});
    QCOMPARE(Find<QComboBox>(tour.windows.set().method("ziwu"), "fillBox")->currentIndex(), 1);
  }

  // The language is kept for the next start, and this run goes on in its own. Until one
  // is chosen nothing is stored, so that a start follows the system's language; «OK»
  // with the list as it opened stores none either.
  void languageForTheNextStart() {
    SettingsTour tour;
    tour.open();
    auto* language = Find<QComboBox>(tour.window(), "languageBox");
    QCOMPARE(language->count(), 2);
    QCOMPARE(language->currentText(), QStringLiteral("русский"));
    QCOMPARE(language->itemText(1), QStringLiteral("English"));
    QCOMPARE(Text(tour.window(), "languageCaption"), QStringLiteral("Язык интерфейса:"));
    QCOMPARE(Text(tour.window(), "languageNoteLabel"),
             QStringLiteral("Язык сменится при следующем запуске программы."));
    QVERIFY(Find<QLabel>(tour.window(), "languageNoteLabel")->isVisible());
    Click(tour.window(), "okButton");
    QVERIFY(tour.storeWritten());
    QCOMPARE(tour.stored().language, std::nullopt);
    tour.open();
    language->setCurrentIndex(1);
    Click(tour.window(), "okButton");
    QCOMPARE(tour.stored().language, std::optional(Edition::English));
    QCOMPARE(CurrentEdition(), Edition::Russian);
    tour.open();
    QCOMPARE(language->currentIndex(), 1);
    language->setCurrentIndex(0);
    Click(tour.window(), "okButton");
    QCOMPARE(tour.stored().language, std::optional(Edition::Russian));
  }

  // A run in English without a choice stored offers English, and «OK» leaves it unchosen.
  void languageOfTheRunIsNoChoice() {
    ChooseEdition(Edition::English);
    auto russianAgain = qScopeGuard([] { ChooseEdition(Edition::Russian); });
    SettingsTour tour;
    tour.open();
    QCOMPARE(Find<QComboBox>(tour.window(), "languageBox")->currentIndex(), 1);
    Click(tour.window(), "okButton");
    QCOMPARE(tour.stored().language, std::nullopt);
  }

  // Enter is «OK» from every control but «Отмена», which it presses.
  void enterFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a switch of the time") << "clockRadio" << true;
    QTest::newRow("a list of choices") << "fiveBox" << true;
    QTest::newRow("«Отмена»") << "cancelButton" << false;
  }
  void enterFromAnyControl() {
    QFETCH(QString, control);
    QFETCH(bool, kept);
    SettingsTour tour;
    tour.open();
    Find<QComboBox>(tour.window(), "fiveBox")->setCurrentIndex(1);
    Find(tour.window(), qPrintable(control))->setFocus();
    tour.press(Qt::Key_Return);
    QVERIFY(!tour.window()->isVisible());
    QCOMPARE(tour.storeWritten(), kept);
    QCOMPARE(TortoiseFiveIn(tour.windows.readings()), kept ? TortoiseFive::YinYang : TortoiseFive::ZhaoHai);
  }

  // «Отмена» and Esc keep nothing, and the window shows the kept settings when opened again.
  void cancelKeepsNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("«Отмена»") << false;
    QTest::newRow("Esc") << true;
  }
  void cancelKeepsNothing() {
    QFETCH(bool, escape);
    SettingsTour tour;
    tour.open();
    Click(tour.window(), "solarRadio");
    Find<QComboBox>(tour.window(), "fillBox")->setCurrentIndex(2);
    if (escape) {
      Find<QComboBox>(tour.window(), "fillBox")->setFocus();
      tour.press(Qt::Key_Escape);
    } else {
      Click(tour.window(), "cancelButton");
    }
    QVERIFY(!tour.window()->isVisible());
    QVERIFY(!tour.storeWritten());
    QCOMPARE(ZiwuFillIn(tour.windows.readings()), ZiwuFill::None);
    tour.open();
    QVERIFY(Find<QRadioButton>(tour.window(), "clockRadio")->isChecked());
    QCOMPARE(Find<QComboBox>(tour.window(), "fillBox")->currentIndex(), 0);
  }

  // A method window's switch changes the same setting.
  void switchesChangeTheSetting() {
    SettingsTour tour;
    tour.follow({"main/ziwuButton"});
    auto* fill = Find<QComboBox>(tour.windows.set().method("ziwu"), "fillBox");
    fill->setCurrentIndex(2);
    emit fill->activated(2);
    QCOMPARE(ZiwuFillIn(tour.stored().readings), ZiwuFill::Full);
    tour.follow({"ziwu/backButton", "main/tortoiseButton"});
    auto* five = Find<QComboBox>(tour.windows.set().method("tortoise"), "fiveBox");
    five->setCurrentIndex(1);
    emit five->activated(1);
    QCOMPARE(TortoiseFiveIn(tour.stored().readings), TortoiseFive::YinYang);
    QCOMPARE(ZiwuFillIn(tour.stored().readings), ZiwuFill::Full);
    tour.follow({"tortoise/backButton", "main/settingsButton"});
    QCOMPARE(Find<QComboBox>(tour.window(), "fillBox")->currentIndex(), 2);
    QCOMPARE(Find<QComboBox>(tour.window(), "fiveBox")->currentIndex(), 1);
    // The planner's switches too.
    tour.follow({"settings/cancelButton", "main/plannerButton"});
    auto* plannerFill = Find<QComboBox>(tour.windows.set().planner, "fillBox");
    plannerFill->setCurrentIndex(1);
    emit plannerFill->activated(1);
    QCOMPARE(ZiwuFillIn(tour.stored().readings), ZiwuFill::Partner);
    QCOMPARE(TortoiseFiveIn(tour.stored().readings), TortoiseFive::YinYang);
  }

  // The planner's point, methods and days, kept as it closes and offered at the next start.
  void plannerRemembersItsQuery() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Lomeran.conf"));
    {
      SettingsTour tour;
      KeptSettings kept{SettingsStorage(file, MethodsForSettings())};
      Windows windows(
          tour.time, [](const QString&) {}, kept);
      windows.set().main->show();
      Click(windows.set().main, "plannerButton");
      PlannerWindow* planner = windows.set().planner;
      Find<QLineEdit>(planner, "pointEdit")->setText(QStringLiteral("E.36"));
      Find<QSpinBox>(planner, "daysSpin")->setValue(5);
      Click(planner, "naziCheck");
      Click(planner, "backButton");
    }
    const PlannerFields kept = SettingsStorage(file, MethodsForSettings()).read().settings.planner;
    QCOMPARE(kept.point, QStringLiteral("E.36"));
    QCOMPARE(kept.days, 5);
    QCOMPARE(kept.methods, QStringList({"ziwu", "linggui", "feiteng"}));
    SettingsTour again;
    KeptSettings read{SettingsStorage(file, MethodsForSettings())};
    Windows windows(
        again.time, [](const QString&) {}, read);
    QCOMPARE(windows.set().planner->fields(), kept);
  }

  // A store read with a problem is told once, over the main window, once it is up.
  void problemIsToldOnce() {
    SettingsTour tour;
    tour.follow({});
    const QString problem = QStringLiteral("Файл настроек /tmp/Lomeran.conf поврежден: это не текст UTF-8.");
    ShowSettingsProblem(tour.windows.set().main, problem);
    int shown = 0;
    QTimer::singleShot(0, [&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
          ++shown;
          QCOMPARE(box->text(), problem);
          QCOMPARE(box->parentWidget(), tour.windows.set().main);
          box->accept();
        }
    });
    QCoreApplication::processEvents();
    QCOMPARE(shown, 1);
    QCoreApplication::processEvents();
    QCOMPARE(shown, 1);
  }

  // A damaged store stays as it is through a switch, and is written over by «OK» alone.
  void damagedStoreWaitsForOk() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Lomeran.conf"));
    const QByteArray damaged("[ziwu]\nfill=sometimes\n[time]\nlongitude=37.62\n");
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(damaged);
    }
    SettingsTour tour;
    KeptSettings kept{SettingsStorage(file, MethodsForSettings())};
    QVERIFY(kept.readProblem().contains(u"ziwu/fill"));
    Windows windows(
        tour.time, [](const QString&) {}, kept);
    windows.set().main->show();
    Click(windows.set().main, "ziwuButton");
    auto* fill = Find<QComboBox>(windows.set().method("ziwu"), "fillBox");
    fill->setCurrentIndex(1);
    emit fill->activated(1);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), damaged);
    in.close();
    Click(windows.set().method("ziwu"), "backButton");
    Click(windows.set().main, "settingsButton");
    QVERIFY(Find<QRadioButton>(windows.set().settings, "solarRadio")->isChecked());
    Click(windows.set().settings, "okButton");
    const UserSettings written = SettingsStorage(file, MethodsForSettings()).read().settings;
    QCOMPARE(written.longitude, std::optional<double>(37.62));
    QCOMPARE(ZiwuFillIn(written.readings), ZiwuFill::Partner);
  }
};

KORVEL_WINDOW_TEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
