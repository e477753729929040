#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "files/user_error.h"
#include "settings/kept_settings.h"
#include "settings/settings_storage.h"
#include "settings/settings_text.h"
#include "tortoise/tortoise_reading.h"
#include "ziwu/ziwu_reading.h"

using namespace korvel;

namespace {

// The readings as the program's registry lists them; the methods' names are the registry's.
const std::array<const MethodReading*, 2> kReadingList{&kZiwuFillReading, &kTortoiseFiveReading};
const SettingsMethods kReadings{{}, kReadingList};

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

UserSettings Chosen() {
  UserSettings settings;
  settings.longitude = -74.00597;
  settings.place = QStringLiteral("Нью-Йорк");
  ChooseZiwuFill(settings.readings, ZiwuFill::Full);
  ChooseTortoiseFive(settings.readings, TortoiseFive::YinYang);
  settings.planner = {QStringLiteral("a \"b\", c\\d; #e"), QStringList{"ziwu", "nazi"}, 42};
  settings.language = Edition::English;
  return settings;
}

}  // namespace

class TestSettings : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

 private slots:
  void text_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("groups, keys, comments, blank lines")
        << QByteArray("; a comment\n# another\n\n[time]\nlongitude=37.62\nplace=Москва\n  [ziwu]  \nfill = full\n")
        << true;
    QTest::newRow("CRLF and a byte order mark") << QByteArray("\xEF\xBB\xBF[time]\r\nlongitude=1\r\n") << true;
    QTest::newRow("a value continued on the next line") << QByteArray("[planner]\npoint=a\\\n b\n") << true;
    QTest::newRow("not UTF-8") << QByteArray("[time]\nplace=\xcc\xee\xf1\xea\xe2\xe0\n") << false;
    QTest::newRow("a NUL byte") << QByteArray("[time]\nlongitude=1\0\n", 19) << false;
    QTest::newRow("a line of a word") << QByteArray("[time]\nlongitude\n") << false;
    QTest::newRow("a key without a name") << QByteArray("[time]\n=37\n") << false;
    QTest::newRow("an unclosed group") << QByteArray("[time\nlongitude=1\n") << false;
    QTest::newRow("an empty group") << QByteArray("[]\n") << false;
  }
  void text() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    const auto problem = SettingsTextProblem(bytes);
    QCOMPARE(!problem.has_value(), sound);
  }

  void badLineIsNamed() {
    const auto problem = SettingsTextProblem("[time]\nlongitude=1\nhello\n");
    QVERIFY(problem);
    QVERIFY2(problem->contains(u"строка 3"), qPrintable(*problem));
  }

  // What the program writes, QSettings reads back the same, a point with quotes,
  // commas, backslashes and comment signs too.
  void writtenTextReadsBack() {
    for (const UserSettings& settings : {UserSettings{}, Chosen()}) {
      const QString file = path("round.conf");
      Write(file, SettingsText(settings, kReadings));
      QVERIFY(!SettingsTextProblem(Bytes(file)));
      const SettingsStorage::Reading reading = SettingsStorage(file, kReadings).read();
      QCOMPARE(reading.problem, QString());
      QVERIFY(reading.settings == settings);
    }
  }

  // A bad value falls back to its default alone; the message names the file and the key.
  void valueOutOfRange_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("longitude beyond 180") << QByteArray("[time]\nlongitude=500\n") << "time/longitude";
    QTest::newRow("longitude not a number") << QByteArray("[time]\nlongitude=inf\n") << "time/longitude";
    QTest::newRow("an unknown fill") << QByteArray("[ziwu]\nfill=half\n") << "ziwu/fill";
    QTest::newRow("an unknown reading") << QByteArray("[tortoise]\nfive=both\n") << "tortoise/five";
    QTest::newRow("a reading's name in capitals") << QByteArray("[ziwu]\nfill=FULL\n") << "ziwu/fill";
    QTest::newRow("an unknown language") << QByteArray("[ui]\nlanguage=de\n") << "ui/language";
    QTest::newRow("a language by its own name") << QByteArray("[ui]\nlanguage=English\n") << "ui/language";
    QTest::newRow("no days") << QByteArray("[planner]\ndays=0\n") << "planner/days";
    QTest::newRow("too many days") << QByteArray("[planner]\ndays=61\n") << "planner/days";
    QTest::newRow("a method not named in Latin letters")
        << QByteArray("[planner]\nmethods=ziwu, Цзы-у\n") << "planner/methods";
  }
  void valueOutOfRange() {
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    const QString file = path("range.conf");
    Write(file, line + "[tortoise]\n" + (key == u"tortoise/five" ? "" : "five=yinyang\n"));
    const SettingsStorage::Reading reading = SettingsStorage(file, kReadings).read();
    QVERIFY2(reading.problem.contains(QDir::toNativeSeparators(file)), qPrintable(reading.problem));
    QVERIFY2(reading.problem.contains(key), qPrintable(reading.problem));
    UserSettings expected;
    if (key != u"tortoise/five") ChooseTortoiseFive(expected.readings, TortoiseFive::YinYang);
    QVERIFY(reading.settings == expected);
  }

  // The file as QSettings writes one: the groups in order, and the keys of each; the
  // optional ones (a longitude, the methods checked, the language) only when there.
  void writtenTextIsInOrder_data() {
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("the defaults") << false
                                  << QByteArray(
                                         "[planner]\ndays=10\npoint=\"\"\n\n[tortoise]\nfive=zhaohai\n\n"
                                         "[ziwu]\nfill=none\n");
    QTest::newRow("every setting") << true
                                   << QByteArray(
                                          "[planner]\ndays=42\nmethods=\"ziwu, nazi\"\npoint=\"a \\\"b\\\", "
                                          "c\\\\d; #e\"\n\n[time]\nlongitude=-74.00597\nplace=\"Нью-Йорк\"\n\n"
                                          "[tortoise]\nfive=yinyang\n\n[ui]\nlanguage=en\n\n[ziwu]\nfill=full\n");
  }
  void writtenTextIsInOrder() {
    QFETCH(bool, chosen);
    QFETCH(QByteArray, text);
    QCOMPARE(SettingsText(chosen ? Chosen() : UserSettings{}, kReadings), text);
  }

  // The settings read the readings of the list they are given, and no others: a key of no
  // reading there is left alone. A reading stored at its default is no choice, and a
  // language stored is a choice, Russian too.
  void readingsAreThoseOfTheList() {
    const QString file = path("list.conf");
    Write(file, "[ziwu]\nfill=full\n[tortoise]\nfive=zhaohai\n[ui]\nlanguage=ru\n");
    const SettingsStorage::Reading withoutReadings = SettingsStorage(file, SettingsMethods{}).read();
    QCOMPARE(withoutReadings.problem, QString());
    UserSettings expected;
    expected.language = Edition::Russian;
    QVERIFY(withoutReadings.settings == expected);
    const SettingsStorage::Reading read = SettingsStorage(file, kReadings).read();
    QCOMPARE(read.problem, QString());
    QCOMPARE(ZiwuFillIn(read.settings.readings), ZiwuFill::Full);
    ChooseZiwuFill(expected.readings, ZiwuFill::Full);
    QVERIFY(read.settings == expected);
  }

  void storeThatCannotBeRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::newRow("random bytes") << QByteArray("\x8f\x00\xff\x13[x]\x9c=\xfe", 10) << false;
    QTest::newRow("a line QSettings would skip") << QByteArray("[ziwu]\nfill=full\nfill full\n") << false;
    QTest::newRow("a folder in the file's place") << QByteArray() << true;
  }
  void storeThatCannotBeRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    const QString file = path(folder ? "folder.conf" : "damaged.conf");
    if (folder)
      QVERIFY(QDir().mkpath(file));
    else
      Write(file, bytes);
    const SettingsStorage::Reading reading = SettingsStorage(file, kReadings).read();
    QVERIFY2(reading.problem.contains(QDir::toNativeSeparators(file)), qPrintable(reading.problem));
    QVERIFY(reading.settings == UserSettings{});
    if (!folder) QCOMPARE(Bytes(file), bytes);
  }

  void missingStoreIsTheDefaults() {
    const SettingsStorage::Reading reading = SettingsStorage(path("none/Lomeran.conf"), kReadings).read();
    QCOMPARE(reading.problem, QString());
    QVERIFY(reading.settings == UserSettings{});
  }

  // A damaged file keeps its bytes through every change until the user confirms.
  void damagedStoreIsWrittenOnlyWhenConfirmed() {
    const QString file = path("held.conf");
    const QByteArray damaged("[ziwu]\nfill=ful\n");
    Write(file, damaged);
    KeptSettings kept{SettingsStorage(file, kReadings)};
    QVERIFY(!kept.readProblem().isEmpty());
    UserSettings changed = kept.settings();
    ChooseZiwuFill(changed.readings, ZiwuFill::Partner);
    kept.change(changed);
    QVERIFY(kept.settings() == changed);
    QCOMPARE(Bytes(file), damaged);
    kept.confirm(changed);
    QVERIFY(SettingsStorage(file, kReadings).read().settings == changed);
    ChooseTortoiseFive(changed.readings, TortoiseFive::YinYang);
    kept.change(changed);
    QVERIFY(SettingsStorage(file, kReadings).read().settings == changed);
  }

  void soundStoreIsWrittenAtEachChange() {
    const QString file = path("new/Lomeran.conf");
    KeptSettings kept{SettingsStorage(file, kReadings)};
    QCOMPARE(kept.readProblem(), QString());
    kept.change(Chosen());
    QVERIFY(SettingsStorage(file, kReadings).read().settings == Chosen());
  }

  // The registry, where the system keeps settings there, under a key of the test's own
  // that it removes: what is written reads back, and a value out of range is named.
  void registryReadsBack() {
    const QString organization = QStringLiteral("LomeranTest%1").arg(QCoreApplication::applicationPid());
    const auto storage = SettingsStorage::inRegistry(organization, kReadings);
    if (!storage) QSKIP("the settings live in a file here");
    const auto removeKey = [&] {
      QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
      software.remove(organization);
    };
    auto removeOnFailure = qScopeGuard(removeKey);
    QVERIFY(storage->read().settings == UserSettings{});
    storage->write(Chosen());
    const SettingsStorage::Reading reading = storage->read();
    QCOMPARE(reading.problem, QString());
    QVERIFY(reading.settings == Chosen());
    UserSettings clock = Chosen();
    clock.longitude.reset();
    clock.place.clear();
    storage->write(clock);
    QVERIFY(storage->read().settings == clock);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, QStringLiteral("Lomeran"))
        .setValue("ziwu/fill", "half");
    const SettingsStorage::Reading damaged = storage->read();
    QVERIFY2(damaged.problem.contains(u"ziwu/fill") && damaged.problem.contains(organization),
             qPrintable(damaged.problem));
    removeOnFailure.dismiss();
    removeKey();
    QVERIFY(!QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)
                 .childGroups()
                 .contains(organization));
  }

  // A store that cannot be written: a message naming it, and the run keeps the change.
  void unwritableStoreKeepsTheChange() {
    const QString blocker = path("blocker");
    Write(blocker, "not a folder");
    KeptSettings kept{SettingsStorage(blocker + QStringLiteral("/Lomeran.conf"), kReadings)};
    try {
      kept.confirm(Chosen());
      QFAIL("no error");
    } catch (const UserError& error) {
      QVERIFY2(error.message().contains(QDir::toNativeSeparators(blocker)), qPrintable(error.message()));
    }
    QVERIFY(kept.settings() == Chosen());
    QCOMPARE(Bytes(blocker), QByteArray("not a folder"));
  }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
