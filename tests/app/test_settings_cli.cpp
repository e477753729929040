#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "io/settings_store.h"

using namespace korvel;

// The commands without windows read the stored settings as the windows do, and an option
// overrides one for its run only. Each run gets its own XDG_CONFIG_HOME, so no run reads
// or writes the user's settings.
class TestSettingsCli : public QObject {
  Q_OBJECT

  struct Run {
    int status;
    QByteArray out;
    QByteArray err;
  };

  // Korvel at a fixed moment and zone, with `settings` as its settings file (none when null).
  static Run run(const QByteArray* settings, const QStringList& arguments, QString* file = nullptr) {
    QTemporaryDir home;
    const QString path = QDir(home.path()).filePath(QStringLiteral("Lomeran/Lomeran.conf"));
    if (settings) {
      QDir().mkpath(QFileInfo(path).absolutePath());
      QFile out(path);
      if (!out.open(QIODevice::WriteOnly) || out.write(*settings) != settings->size()) return {-2, {}, {}};
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("TZ", "Europe/Moscow");
    process.setProcessEnvironment(environment);
    process.start(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel" KORVEL_EXECUTABLE_SUFFIX)),
                  QStringList{"--at", "2026-12-25 10:59"} + arguments);
    if (!process.waitForFinished(60000)) process.kill();
    Run result{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
               process.readAllStandardError()};
    if (file) {
      QFile in(path);
      *file = in.open(QIODevice::ReadOnly) ? QString::fromLatin1(in.readAll().toHex()) : QStringLiteral("(none)");
    }
    if (!settings && QFile::exists(path)) result.status = -3;  // a command wrote settings
    return result;
  }

 private slots:
  // The runs below hand the program an INI file; where the system keeps settings in the
  // registry, the settings tests of the library and of the windows cover the same reading.
  void init() {
    if (SystemSettingsStore() != SettingsStore::IniFile) QSKIP("the settings live in the registry here");
  }

  void storedIsAsGiven_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QStringList>("options");
    const QStringList json{"--json"};
    const QStringList when{"--when", "E.36", "--json"};
    QTest::newRow("--json, a longitude") << QByteArray("[time]\nlongitude=37.62\nplace=Москва\n") << json
                                         << QStringList{"--longitude", "37.62"};
    QTest::newRow("--json, both readings") << QByteArray("[ziwu]\nfill=partner\n[tortoise]\nfive=yinyang\n") << json
                                           << QStringList{"--ziwu-fill", "partner", "--tortoise-five", "yinyang"};
    QTest::newRow("--when, the fill and a western longitude")
        << QByteArray("[time]\nlongitude=-74,01\n[ziwu]\nfill=full\n") << when
        << QStringList{"--longitude", "-74.01", "--ziwu-fill", "full"};
    QTest::newRow("--json, clock time overriding the stored place")
        << QByteArray("[time]\nlongitude=37.62\n[ziwu]\nfill=partner\n") << QStringList{"--clock", "--json"}
        << QStringList{"--ziwu-fill", "partner"};
    QTest::newRow("--json, a longitude overriding the stored one")
        << QByteArray("[time]\nlongitude=37.62\n[tortoise]\nfive=yinyang\n")
        << QStringList{"--longitude", "100", "--json"}
        << QStringList{"--longitude", "100", "--tortoise-five", "yinyang"};
    QTest::newRow("--json, a reading overriding the stored one")
        << QByteArray("[ziwu]\nfill=partner\n") << QStringList{"--ziwu-fill", "none", "--json"} << QStringList{};
  }
  void storedIsAsGiven() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, command);
    QFETCH(QStringList, options);
    const QString before = QString::fromLatin1(settings.toHex());
    QString after;
    const Run stored = run(&settings, command, &after);
    const QStringList given =
        options + QStringList(command.begin() + command.indexOf(command.contains(u"--when") ? u"--when" : u"--json"),
                              command.end());
    const Run plain = run(nullptr, given);
    QCOMPARE(stored.status, 0);
    QCOMPARE(plain.status, 0);
    QCOMPARE(stored.err, QByteArray());
    QVERIFY(!stored.out.isEmpty());
    QCOMPARE(stored.out, plain.out);
    QCOMPARE(after, before);  // byte for byte: the run only read it
  }

  // Not text at all: named on stderr in one line, the defaults used, the run goes on.
  void randomBytesAreNamed() {
    QByteArray noise(512, Qt::Uninitialized);
    QRandomGenerator random(20261225);
    for (char& byte : noise) byte = static_cast<char>(random.bounded(256));
    noise[0] = '\xff';
    QString after;
    const Run damaged = run(&noise, {"--json"}, &after);
    const Run plain = run(nullptr, {"--json"});
    QCOMPARE(damaged.status, 0);
    QCOMPARE(damaged.out, plain.out);
    QCOMPARE(damaged.err.count('\n'), 1);
    QVERIFY2(damaged.err.contains("Lomeran/Lomeran.conf"), damaged.err.constData());
    QCOMPARE(after, QString::fromLatin1(noise.toHex()));
  }

  void clockWithLongitudeIsAMistake() {
    const Run both = run(nullptr, {"--clock", "--longitude", "37.62", "--json"});
    QCOMPARE(both.status, 2);
    QVERIFY(both.err.contains("--clock"));
  }
};

QTEST_GUILESS_MAIN(TestSettingsCli)
#include "test_settings_cli.moc"
