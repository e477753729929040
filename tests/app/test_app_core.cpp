#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <set>

#include "app/command_line.h"
#include "app/json_report.h"
#include "app/method_registry.h"
#include "calendar/clock.h"
#include "calendar/date_line.h"
#include "calendar/moment.h"
#include "calendar/time_source.h"
#include "settings/settings_text.h"

using namespace korvel;

class TestAppCore : public QObject {
  Q_OBJECT

 private slots:
  void todayText_data();
  void todayText();
  void dateGuard_data();
  void dateGuard();
  void commandLine_data();
  void commandLine();
  void json();
  void jsonWithoutOpenPoint();
  void dateLine_data();
  void dateLine();
  void messagesNameTheProgram();
  void longitudeOption_data();
  void longitudeOption();
  void jsonFollowsTheSun();
  void everyMethodIsWhole();
  void everyReadingIsWhole();
  void optionsOverrideTheStoredReadings();
  void storedReadingsAreChecked_data();
  void storedReadingsAreChecked();
};

void TestAppCore::todayText_data() {
  QTest::addColumn<QList<int>>("moment");  // day, month, year, hour, minute
  QTest::addColumn<QString>("text");
  QTest::newRow("9:05: no padding of the hour, two digits of the minute")
      << QList{5, 1, 2004, 9, 5} << "5 января 2004 года   9:05";
  QTest::newRow("two-digit time") << QList{5, 1, 2004, 23, 40} << "5 января 2004 года   23:40";
  QTest::newRow("midnight") << QList{1, 1, 2000, 0, 30} << "1 января 2000 года   0:30";
  QTest::newRow("calendar date also from 23:00") << QList{29, 2, 2004, 23, 15} << "29 февраля 2004 года   23:15";
  QTest::newRow("May is мая") << QList{31, 5, 2007, 12, 0} << "31 мая 2007 года   12:00";
  QTest::newRow("December") << QList{31, 12, 2010, 23, 59} << "31 декабря 2010 года   23:59";
}

void TestAppCore::todayText() {
  QFETCH(QList<int>, moment);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(TodayText(moment[0], moment[1], moment[2], moment[3], moment[4])), text);
}

void TestAppCore::dateGuard_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("message");
  QTest::newRow("1900") << 1900 << "Дата на Вашем компьютере установлена неправильно.";
  QTest::newRow("1901") << 1901 << "";
  QTest::newRow("2099") << 2099 << "";
  QTest::newRow("2100") << 2100 << "Программа работает только до 2099 года.";
}

void TestAppCore::dateGuard() {
  QFETCH(int, year);
  QFETCH(QString, message);
  const auto refusal = DateGuardMessage(year);
  QCOMPARE(refusal ? QString::fromUtf8(refusal->data(), static_cast<qsizetype>(refusal->size())) : QString(), message);
}

void TestAppCore::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("exitStatus");  // -1: the program runs on
  QTest::addColumn<QString>("at");

  using Mode = Options::Mode;
  QTest::newRow("no options") << QStringList{} << int(Mode::Run) << -1 << "";
  QTest::newRow("--at with a space") << QStringList{"--at", "2004-02-29 23:15"} << int(Mode::Run) << -1
                                     << "2004-02-29 23:15";
  QTest::newRow("--at=") << QStringList{"--at=2004-02-29 23:15", "--json"} << int(Mode::Json) << -1
                         << "2004-02-29 23:15";
  QTest::newRow("--snapshot") << QStringList{"--snapshot", "/tmp/x"} << int(Mode::Snapshot) << -1 << "";
  QTest::newRow("impossible moment") << QStringList{"--at", "2003-02-29 10:00"} << int(Mode::Run) << 2 << "";
  QTest::newRow("malformed moment") << QStringList{"--at", "tomorrow"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--at without value") << QStringList{"--at"} << int(Mode::Run) << 2 << "";
  QTest::newRow("unknown option") << QStringList{"--frobnicate"} << int(Mode::Run) << 2 << "";
  // Two modes cannot both be done, whichever comes first; the same one twice is just that mode.
  QTest::newRow("--json, then --snapshot")
      << QStringList{"--json", "--snapshot", "/tmp/x"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--snapshot=, then --json") << QStringList{"--snapshot=/tmp/x", "--json"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--check-data, then --json") << QStringList{"--check-data", "--json"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--json, --at, then --check-data")
      << QStringList{"--json", "--at", "2004-02-29 23:15", "--check-data"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--snapshot, then --check-data")
      << QStringList{"--snapshot", "/tmp/x", "--check-data"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--json twice") << QStringList{"--json", "--json"} << int(Mode::Json) << -1 << "";
  QTest::newRow("--check-data twice") << QStringList{"--check-data", "--check-data"} << int(Mode::CheckData) << -1
                                      << "";
  // An option with a value given twice: which value was meant, no one can tell.
  QTest::newRow("--report twice") << QStringList{"--report", "a.html", "--report", "b.html"} << int(Mode::Run) << 2
                                  << "";
  QTest::newRow("--at twice") << QStringList{"--at", "2004-02-29 23:15", "--at=2004-03-01 10:00"} << int(Mode::Run) << 2
                              << "";
  QTest::newRow("--days twice") << QStringList{"--when", "E.36", "--days", "3", "--days", "3"} << int(Mode::Run) << 2
                                << "";
  QTest::newRow("--when twice") << QStringList{"--when", "E.36", "--when", "E.36"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--help") << QStringList{"--help"} << int(Mode::Run) << 0 << "";
  QTest::newRow("--version") << QStringList{"--version"} << int(Mode::Run) << 0 << "";
  QTest::newRow("-- ends the options") << QStringList{"--json", "--"} << int(Mode::Json) << -1 << "";
  QTest::newRow("nothing may follow --") << QStringList{"--", "--json"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--at in 1900") << QStringList{"--at", "1900-12-31 10:00"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--at in 2100") << QStringList{"--at", "2100-01-01 00:00"} << int(Mode::Run) << 2 << "";
  QTest::newRow("--at on the first day") << QStringList{"--at", "1901-01-01 00:00"} << int(Mode::Run) << -1
                                         << "1901-01-01 00:00";
}

void TestAppCore::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(int, mode);
  QFETCH(int, exitStatus);
  QFETCH(QString, at);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  QCOMPARE(parsed.exit ? parsed.exit->status : -1, exitStatus);
  if (parsed.exit) {
    QVERIFY(!parsed.exit->text.isEmpty());
    QCOMPARE(parsed.exit->toStandardError, exitStatus != 0);
    return;
  }
  QCOMPARE(int(parsed.options.mode), mode);
  QCOMPARE(parsed.options.at.has_value(), !at.isEmpty());
  if (!at.isEmpty()) QCOMPARE(*parsed.options.at, *ParseMoment(at.toStdString()));
}

void TestAppCore::json() {
  const QJsonObject report =
      QJsonDocument::fromJson(MomentJson({{2004, 2, 29, 23, 15, 0}, std::nullopt}, DoubleHourTimes())).object();
  QCOMPARE(report["moment"].toString(), "2004-02-29T23:15");
  QCOMPARE(report["today"].toString(), "29 февраля 2004 года   23:15");
  const QJsonObject day = report["day"].toObject();
  QCOMPARE(day["gan"].toInt(), 6);
  QCOMPARE(day["zhi"].toInt(), 4);
  QCOMPARE(day["ganName"].toString(), "Цзи (6)");
  QCOMPARE(day["zhiName"].toString(), "Мао (4)");
  const QJsonObject hour = report["hour"].toObject();
  QCOMPARE(hour["gan"].toInt(), 1);
  QCOMPARE(hour["zhi"].toInt(), 1);
  QCOMPARE(hour["ganName"].toString(), "Цзя (1)");
  QCOMPARE(hour["zhiName"].toString(), "Цзы (1)");
  QCOMPARE(hour["label"].toString(), "23:00—1:00");
  // Day stem 6, double-hour 1: cell 61, Yangfu, on the gall bladder's duty (stem 5's period).
  const QJsonObject ziwu = report["ziwu"].toObject();
  QCOMPARE(ziwu["cell"].toInt(), 61);
  QCOMPARE(ziwu["point"].toString(), "Ян-фу (VB.38)");
  QCOMPARE(ziwu["key"].toString(), "Yangfu");
  QCOMPARE(ziwu["descriptionId"].toInt(), 264);
  QCOMPARE(ziwu["duty"].toString(), "канала желудка");
  QCOMPARE(ziwu["next"].toArray().size(), 7);
  QCOMPARE(ziwu["next"].toArray()[0].toObject()["noPoint"].toBool(), true);
  const QJsonObject linggui = report["linggui"].toObject();
  QCOMPARE(linggui["point"].toString(), "Гун-сунь (RP.4)");
  QCOMPARE(linggui["number"].toInt(), 6);
  QCOMPARE(linggui["next"].toArray().size(), 7);
}

// Where no point opens, the point, its key and its description are null.
void TestAppCore::jsonWithoutOpenPoint() {
  // 1 Jan 2001 is a day of stem 1; 00:30 is its cell 1.
  const QJsonObject ziwu =
      QJsonDocument::fromJson(MomentJson({{2001, 1, 1, 0, 30, 0}, std::nullopt}, DoubleHourTimes()))
          .object()["ziwu"]
          .toObject();
  QCOMPARE(ziwu["cell"].toInt(), 1);
  QVERIFY(ziwu["point"].isNull() && ziwu["key"].isNull() && ziwu["descriptionId"].isNull());
  QCOMPARE(ziwu["wushu"].toString(), QString());
  QCOMPARE(ziwu["passing"].toArray().size(), 0);
  QCOMPARE(ziwu["duty"].toString(), "канала почек");
  QCOMPARE(ziwu["next"].toArray()[0].toObject()["text"].toString(), "Син-цзянь (F.2)");
}

void TestAppCore::dateLine_data() {
  QTest::addColumn<Moment>("clock");
  QTest::addColumn<std::optional<Moment>>("solar");
  QTest::addColumn<QString>("line");
  QTest::newRow("by the clock alone") << Moment{2026, 12, 23, 14, 5, 0} << std::optional<Moment>{}
                                      << "23 декабря 2026 года   14:05";
  QTest::newRow("and the sun, written as the clock")
      << Moment{2026, 12, 23, 14, 5, 0} << std::optional<Moment>{Moment{2026, 12, 23, 13, 7, 0}}
      << "23 декабря 2026 года   14:05   солнечное время 13:07";
  QTest::newRow("the sun still on the day before")
      << Moment{2026, 12, 23, 0, 20, 0} << std::optional<Moment>{Moment{2026, 12, 22, 23, 50, 0}}
      << "23 декабря 2026 года   0:20   солнечное время 23:50";
}

void TestAppCore::dateLine() {
  QFETCH(Moment, clock);
  QFETCH(std::optional<Moment>, solar);
  QFETCH(QString, line);
  QCOMPARE(QString::fromStdString(DateLine(clock, solar)), line);
}

void TestAppCore::longitudeOption_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<double>("longitude");  // NaN: refused with status 2
  const double refused = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("Moscow, with a dot") << QStringList{"--longitude", "37.62"} << 37.62;
  QTest::newRow("with a comma, and =") << QStringList{"--longitude=82,93"} << 82.93;
  QTest::newRow("west is negative") << QStringList{"--longitude", "-74.01", "--json"} << -74.01;
  QTest::newRow("west with the minus sign U+2212") << QStringList{"--longitude", "\u221274.01"} << -74.01;
  QTest::newRow("east with a plus") << QStringList{"--longitude", "+37.62"} << 37.62;
  QTest::newRow("the date line itself") << QStringList{"--longitude", "180"} << 180.0;
  QTest::newRow("not a number") << QStringList{"--longitude", "Москва"} << refused;
  QTest::newRow("out of range") << QStringList{"--longitude", "180.5"} << refused;
  QTest::newRow("degrees and minutes") << QStringList{"--longitude", "37°37′"} << refused;
  QTest::newRow("without a value") << QStringList{"--longitude"} << refused;
}

// The messages name the program as it was started, and say what a date out of range is.
void TestAppCore::messagesNameTheProgram() {
  QCOMPARE(ProgramName(QStringLiteral("/usr/bin/lomeran")), "lomeran");
  QCOMPARE(ProgramName(QStringLiteral("C:/Program Files/Ломеран/Korvel.exe")), "Korvel");
  const ParsedCommandLine help = ParseCommandLine({"--help"}, QStringLiteral("lomeran"));
  QVERIFY(help.exit && help.exit->text.startsWith(QStringLiteral("Использование: lomeran [параметры]\n")));
  const ParsedCommandLine early = ParseCommandLine({"--at", "1900-12-31 10:00"}, QStringLiteral("lomeran"));
  QVERIFY(early.exit);
  QCOMPARE(early.exit->text, "Дата вне диапазона программы: 1901–2099.\nСм. lomeran --help\n");
}

void TestAppCore::longitudeOption() {
  QFETCH(QStringList, arguments);
  QFETCH(double, longitude);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (std::isnan(longitude)) {
    QVERIFY(parsed.exit && parsed.exit->status == 2 && parsed.exit->toStandardError);
    QVERIFY2(parsed.exit->text.contains("долгота") || parsed.exit->text.contains("--longitude"),
             qPrintable(parsed.exit->text));
    return;
  }
  QVERIFY(!parsed.exit);
  QCOMPARE(parsed.options.longitude, std::optional<double>(longitude));
}

// Moscow's clock runs about 42 minutes ahead of the sun at 37.62° in late February: at
// 23:15 by the clock the sun says 22:33, still the last double-hour of 29 February.
void TestAppCore::jsonFollowsTheSun() {
  const SimulatedClock clock({2004, 2, 29, 23, 15, 0}, SimulatedClock::Pace::Stopped);
  const TimeSource solar(clock, 37.62, QTimeZone("Europe/Moscow"));
  const QJsonObject report = QJsonDocument::fromJson(MomentJson(solar.read(), solar.times())).object();
  QCOMPARE(report["moment"].toString(), "2004-02-29T23:15");
  QCOMPARE(report["solarTime"].toString(), "2004-02-29T22:33");
  QCOMPARE(report["longitude"].toDouble(), 37.62);
  QCOMPARE(report["today"].toString(), "29 февраля 2004 года   23:15   солнечное время 22:33");
  QCOMPARE(report["hour"].toObject()["zhi"].toInt(), 12);
  QCOMPARE(report["day"].toObject()["ganName"].toString(), "У (5)");
  // Each double-hour also as the clock shows it: 21:00—23:00 by the sun began at 21:42.
  QCOMPARE(report["hour"].toObject()["label"].toString(), "21:00—23:00");
  QCOMPARE(report["hour"].toObject()["clock"].toString(), "21:42—23:42");
  for (const char* method : {"ziwu", "linggui", "nazi", "feiteng"}) {
    const QJsonObject first = report[method].toObject()["next"].toArray().first().toObject();
    QCOMPARE(first["time"].toString(), "23:00—1:00");
    QCOMPARE(first["clock"].toString(), "23:42—1:42");
  }

  const TimeSource byTheClock(clock);
  const QJsonObject plain = QJsonDocument::fromJson(MomentJson(byTheClock.read(), byTheClock.times())).object();
  QVERIFY(!plain.contains("solarTime") && !plain.contains("longitude"));
  QVERIFY(!plain["hour"].toObject().contains("clock"));
  QVERIFY(!plain["ziwu"].toObject()["next"].toArray().first().toObject().contains("clock"));
  QCOMPARE(plain["hour"].toObject()["zhi"].toInt(), 1);
  QCOMPARE(plain["day"].toObject()["ganName"].toString(), "Цзи (6)");
}

// A method missing a part, or sharing a name, a button's place or a help text with
// another, would fail somewhere far from its entry.
void TestAppCore::everyMethodIsWhole() {
  std::set<std::string_view> keys, names, helpFiles;
  std::set<int> rows;
  for (const MethodEntry& method : Methods()) {
    QVERIFY(keys.insert(method.key).second);
    QVERIFY(names.insert(method.planner.name).second);
    QVERIFY(helpFiles.insert(method.help.file).second);
    QVERIFY(rows.insert(method.buttonRow).second);
    QVERIFY(!method.button.empty() && !method.title.empty() && !method.help.title.empty());
    QVERIFY(!method.planner.title.empty());
    QVERIFY(method.reads && method.json && method.planner.lookup && method.makeWindow);
    QVERIFY2(!method.reads().modules().empty(), method.key.data());
    QCOMPARE(&MethodOf(method.key), &method);
  }
  // The buttons stand one under another from the top of the frame.
  QCOMPARE(*rows.begin(), 0);
  QCOMPARE(*rows.rbegin(), static_cast<int>(Methods().size()) - 1);
  QCOMPARE(PlannerMethodRows().size(), Methods().size());
}

// Each reading as the settings, the command line and the switches take it: its key, option
// and switch its own, a default among its values, and values named as a word of small
// Latin letters, each once.
void TestAppCore::everyReadingIsWhole() {
  QVERIFY(!Readings().empty());
  std::set<std::string_view> keys, options, controls;
  for (const MethodReading* reading : Readings()) {
    QVERIFY(keys.insert(reading->key).second && options.insert(reading->option).second &&
            controls.insert(reading->control).second);
    QVERIFY2(reading->key.find('/') != std::string_view::npos, reading->key.data());
    QVERIFY2(reading->option.starts_with("--"), reading->option.data());
    QVERIFY2(reading->values.size() >= 2 && reading->defaultValue < reading->values.size(), reading->key.data());
    std::set<std::string_view> names;
    for (const ReadingValue& value : reading->values) {
      QVERIFY(!value.label.empty() && names.insert(value.name).second);
      QVERIFY2(
          !value.name.empty() && value.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos,
          value.name.data());
      QCOMPARE(reading->valueNamed(value.name),
               std::optional(static_cast<std::size_t>(&value - reading->values.data())));
    }
    QVERIFY(!reading->valueNamed("").has_value());
    QVERIFY(!reading->caption.empty() && !reading->help.empty() && reading->help.ends_with('\n'));
    QVERIFY(QString::fromUtf8(reading->mistake.data()).contains(u"%1") && !reading->need.empty());
    QCOMPARE(ReadingChoices().of(*reading), reading->defaultValue);
    const ParsedCommandLine help = ParseCommandLine({"--help"});
    QVERIFY(help.exit && help.exit->text.contains(QString::fromUtf8(reading->help.data())));
  }
}

// An option changes its reading for the run, over the stored one; the others stay stored.
void TestAppCore::optionsOverrideTheStoredReadings() {
  UserSettings stored;
  for (const MethodReading* reading : Readings()) stored.readings.choose(*reading, reading->values.size() - 1);
  const MethodReading& first = *Readings().front();
  const std::string option(first.option);
  const std::string value(first.values[first.defaultValue].name);
  const ParsedCommandLine parsed =
      ParseCommandLine({QString::fromStdString(option), QString::fromStdString(value), "--json"});
  QVERIFY(!parsed.exit);
  const RunChoices run = ChoicesFor(parsed.options, stored);
  for (const MethodReading* reading : Readings())
    QCOMPARE(run.readings.of(*reading), reading == &first ? first.defaultValue : reading->values.size() - 1);
  const ParsedCommandLine twice = ParseCommandLine(
      {QString::fromStdString(option + "=" + value), QString::fromStdString(option), QString::fromStdString(value)});
  QVERIFY(twice.exit && twice.exit->status == 2);
}

// A value no reading knows is named with its key and left at its default; the message
// about the planner's methods names the registry's.
void TestAppCore::storedReadingsAreChecked_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("problem");
  QTest::newRow("a fill") << QByteArray("[ziwu]\nfill=half\n") << "ziwu/fill=«half»: нужно none, partner или full";
  QTest::newRow("remainder 5") << QByteArray("[tortoise]\nfive=\n") << "tortoise/five=«»: нужно zhaohai или yinyang";
  QTest::newRow("the planner's methods") << QByteArray("[planner]\nmethods=ziwu, Цзы-у\n")
                                         << "planner/methods=«ziwu,Цзы-у»: нужны ziwu, linggui, nazi или feiteng";
}

void TestAppCore::storedReadingsAreChecked() {
  QFETCH(QByteArray, text);
  QFETCH(QString, problem);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Lomeran.conf"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
  file.close();
  const ReadSettings read = SettingsFrom(QSettings(path, QSettings::IniFormat), MethodsForSettings());
  QCOMPARE(read.problems, QStringList{problem});
  QVERIFY(read.settings == UserSettings{});
}

QTEST_GUILESS_MAIN(TestAppCore)
#include "test_app_core.moc"
