#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "app/command_line.h"
#include "app/edition_choice.h"
#include "io/settings_store.h"
#include "support/english_edition.h"

using namespace korvel;
using korvel::testing::EnglishEdition;

Q_DECLARE_METATYPE(std::optional<korvel::Edition>)

namespace {

// What a run printed, and how it ended.
struct Run {
  int status;
  QByteArray out;
  QByteArray err;
};

// Korvel at a fixed moment and zone, with `settings` as its settings file (none when
// empty), on a system that speaks `language` (LANG; nothing else of the locale set).
Run Start(const QStringList& arguments, const QByteArray& settings = {},
          const QString& language = QStringLiteral("C.UTF-8")) {
  QTemporaryDir home;
  if (!settings.isEmpty()) {
    QDir(home.path()).mkpath(QStringLiteral("Lomeran"));
    QFile file(QDir(home.path()).filePath(QStringLiteral("Lomeran/Lomeran.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size()) return {-2, {}, {}};
  }
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(variable);
  environment.insert("LANG", language);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", home.path());
  environment.insert("TZ", "Europe/Moscow");
  process.setProcessEnvironment(environment);
  process.start(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel" KORVEL_EXECUTABLE_SUFFIX)),
                QStringList{"--at", "2026-12-25 10:59"} + arguments);
  if (!process.waitForFinished(60000)) process.kill();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

}  // namespace

// The edition a run speaks in: --lang for the run, else the stored setting, else the
// system's language; and what --lang does to the program's output.
class TestEdition : public QObject {
  Q_OBJECT

 private slots:
  void choice_data();
  void choice();
  void systemLanguage_data();
  void systemLanguage();
  void languageAsked_data();
  void languageAsked();
  void programStartsInIt_data();
  void programStartsInIt();
  void mistakesOfLang_data();
  void mistakesOfLang();
  void jsonIsTheSameInBoth_data();
  void jsonIsTheSameInBoth();
  void englishHasNoCyrillic_data();
  void englishHasNoCyrillic();
  void translationsAreEmbedded();
};

void TestEdition::choice_data() {
  QTest::addColumn<std::optional<Edition>>("asked");
  QTest::addColumn<std::optional<Edition>>("stored");
  QTest::addColumn<Edition>("system");
  QTest::addColumn<Edition>("expected");
  const std::optional<Edition> none;
  const std::optional<Edition> ru = Edition::Russian;
  const std::optional<Edition> en = Edition::English;
  QTest::newRow("nothing chosen: the system's") << none << none << Edition::English << Edition::English;
  QTest::newRow("stored over the system's") << none << ru << Edition::English << Edition::Russian;
  QTest::newRow("stored English on a Russian system") << none << en << Edition::Russian << Edition::English;
  QTest::newRow("--lang over the stored one") << ru << en << Edition::English << Edition::Russian;
  QTest::newRow("--lang over the system's") << en << none << Edition::Russian << Edition::English;
}

void TestEdition::choice() {
  QFETCH(std::optional<Edition>, asked);
  QFETCH(std::optional<Edition>, stored);
  QFETCH(Edition, system);
  QFETCH(Edition, expected);
  QCOMPARE(EditionFor(asked, stored, system), expected);
}

void TestEdition::systemLanguage_data() {
  QTest::addColumn<QStringList>("languages");
  QTest::addColumn<Edition>("expected");
  QTest::newRow("en-US") << QStringList{"en-US", "ru-RU"} << Edition::English;
  QTest::newRow("en_GB") << QStringList{"en_GB"} << Edition::English;
  QTest::newRow("en") << QStringList{"en"} << Edition::English;
  QTest::newRow("ru-RU first") << QStringList{"ru-RU", "en-US"} << Edition::Russian;
  QTest::newRow("German") << QStringList{"de-DE"} << Edition::Russian;
  QTest::newRow("not English though it starts so") << QStringList{"eo"} << Edition::Russian;
  QTest::newRow("C") << QStringList{"C"} << Edition::Russian;
  QTest::newRow("none") << QStringList{} << Edition::Russian;
}

void TestEdition::systemLanguage() {
  QFETCH(QStringList, languages);
  QFETCH(Edition, expected);
  QCOMPARE(SystemEdition(languages), expected);
}

void TestEdition::languageAsked_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<std::optional<Edition>>("expected");
  QTest::newRow("none") << QStringList{"--json"} << std::optional<Edition>();
  QTest::newRow("--lang en") << QStringList{"--json", "--lang", "en"} << std::optional(Edition::English);
  QTest::newRow("--lang=ru") << QStringList{"--lang=ru"} << std::optional(Edition::Russian);
  QTest::newRow("after a mistake") << QStringList{"--days", "0", "--lang", "en"} << std::optional(Edition::English);
  QTest::newRow("an unknown language") << QStringList{"--lang", "de"} << std::optional<Edition>();
  QTest::newRow("another option's value") << QStringList{"--snapshot", "--lang", "en"} << std::optional<Edition>();
  QTest::newRow("after --") << QStringList{"--", "--lang", "en"} << std::optional<Edition>();
  QTest::newRow("without its value") << QStringList{"--lang"} << std::optional<Edition>();
}

void TestEdition::languageAsked() {
  QFETCH(QStringList, arguments);
  QFETCH(std::optional<Edition>, expected);
  QCOMPARE(LanguageAsked(arguments), expected);
}

// The edition shows in the message of a mistake, told before anything else is done.
void TestEdition::programStartsInIt_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QString>("system");
  QTest::addColumn<bool>("english");
  const QByteArray none;
  const QByteArray ru("[ui]\nlanguage=ru\n");
  const QByteArray en("[ui]\nlanguage=en\n");
  QTest::newRow("a system in C") << QStringList{} << none << "C.UTF-8" << false;
  QTest::newRow("a system in American English") << QStringList{} << none << "en_US.UTF-8" << true;
  QTest::newRow("a system in British English") << QStringList{} << none << "en_GB.UTF-8" << true;
  QTest::newRow("a system in German") << QStringList{} << none << "de_DE.UTF-8" << false;
  QTest::newRow("a system in Russian") << QStringList{} << none << "ru_RU.UTF-8" << false;
  QTest::newRow("stored English") << QStringList{} << en << "C.UTF-8" << true;
  QTest::newRow("stored Russian on an English system") << QStringList{} << ru << "en_US.UTF-8" << false;
  QTest::newRow("--lang ru over stored English") << QStringList{"--lang", "ru"} << en << "en_US.UTF-8" << false;
  QTest::newRow("--lang en over stored Russian") << QStringList{"--lang=en"} << ru << "C.UTF-8" << true;
  QTest::newRow("--lang en on a Russian system") << QStringList{"--lang", "en"} << none << "ru_RU.UTF-8" << true;
}

void TestEdition::programStartsInIt() {
  if (SystemSettingsStore() != SettingsStore::IniFile) QSKIP("the settings live in the registry here");
  QFETCH(QStringList, options);
  QFETCH(QByteArray, settings);
  QFETCH(QString, system);
  QFETCH(bool, english);
  const Run run = Start(QStringList{"--days", "0"} + options, settings, system);
  QCOMPARE(run.status, 2);
  const QByteArray expected = english ? "Invalid number of days “0”: from 1 to 60 are needed.\nSee Korvel --help\n"
                                      : "Неверное число дней «0»: нужно от 1 до 60.\nСм. Korvel --help\n";
  QCOMPARE(run.err, expected);
}

void TestEdition::mistakesOfLang_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QString>("system");
  QTest::addColumn<QByteArray>("message");
  QTest::newRow("an unknown language") << QStringList{"--lang", "de"} << "C.UTF-8"
                                       << QByteArray("Неверный язык «de»: нужен ru или en.\nСм. Korvel --help\n");
  QTest::newRow("an unknown language on an English system")
      << QStringList{"--lang=RU"} << "en_US.UTF-8"
      << QByteArray("Invalid language “RU”: ru or en is needed.\nSee Korvel --help\n");
  QTest::newRow("no value") << QStringList{"--lang"} << "C.UTF-8"
                            << QByteArray("Параметру --lang нужно значение.\nСм. Korvel --help\n");
  QTest::newRow("twice, told in the first") << QStringList{"--lang", "en", "--lang", "ru"} << "C.UTF-8"
                                            << QByteArray("The option --lang is given twice.\nSee Korvel --help\n");
}

void TestEdition::mistakesOfLang() {
  QFETCH(QStringList, options);
  QFETCH(QString, system);
  QFETCH(QByteArray, message);
  const Run run = Start(options, {}, system);
  QCOMPARE(run.status, 2);
  QCOMPARE(run.out, QByteArray());
  QCOMPARE(run.err, message);
}

// What a machine reads is the same in both editions, byte for byte.
void TestEdition::jsonIsTheSameInBoth_data() {
  QTest::addColumn<QStringList>("options");
  QTest::newRow("--json") << QStringList{"--json"};
  QTest::newRow("--json by the sun at a longitude") << QStringList{"--json", "--longitude", "37.62"};
  QTest::newRow("--when with --json") << QStringList{"--when",     "ST36, LU9", "--json", "--from",
                                                     "2026-12-25", "--days",    "3"};
}

void TestEdition::jsonIsTheSameInBoth() {
  QFETCH(QStringList, options);
  const Run russian = Start(options + QStringList{"--lang", "ru"});
  const Run english = Start(options + QStringList{"--lang", "en"});
  QCOMPARE(russian.status, 0);
  QCOMPARE(english.status, 0);
  QVERIFY(russian.out.size() > 100);
  QCOMPARE(english.out, russian.out);
  QCOMPARE(english.err, QByteArray());
}

void TestEdition::englishHasNoCyrillic_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<int>("status");
  QTest::newRow("--help") << QStringList{"--help"} << 0;
  QTest::newRow("--version") << QStringList{"--version"} << 0;
  QTest::newRow("a mistake") << QStringList{"--at", "2026-02-30 10:00"} << 2;
  QTest::newRow("an unknown option") << QStringList{"--colour"} << 2;
}

void TestEdition::englishHasNoCyrillic() {
  QFETCH(QStringList, options);
  QFETCH(int, status);
  const Run run = Start(QStringList{"--lang", "en"} + options);
  QCOMPARE(run.status, status);
  const QString text = QString::fromUtf8(run.out + run.err);
  QVERIFY(!text.isEmpty());
  QVERIFY2(!HasCyrillic(text), qPrintable(text));
}

// The program's English texts reach every program that links the application, a static
// one too, as one resource file for each owner's .ts.
void TestEdition::translationsAreEmbedded() {
  const EnglishEdition english;
  QVERIFY(english.files() > 0);
  QCOMPARE(CurrentEdition(), Edition::English);
  QCOMPARE(QCoreApplication::translate("korvel::CommandLine", "Параметр %1 задан дважды."),
           QStringLiteral("The option %1 is given twice."));
}

QTEST_GUILESS_MAIN(TestEdition)
#include "test_edition.moc"
