// The Windows build against the Linux build it was made beside, both run on the build
// machine: this program of the Linux build is a test of the Windows build, which names its
// Korvel.exe and the emulator that runs it (Wine) in KORVEL_WINDOWS_PROGRAM and
// KORVEL_EMULATOR. For each moment, zone and longitude both print the same bytes, on
// stdout and stderr, and end with the same status. The zone is named by its IANA id in
// TZ, which Wine turns into the Windows zone of the same rules, for the whole prefix (so
// the test runs alone); each row is a moment whose offset the zone database and Windows
// agree on.
#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

struct Run {
  int status = -1;
  QByteArray out;
  QByteArray err;
  bool operator==(const Run&) const = default;
};

Run Start(const QStringList& command, const QString& zone, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TZ"), zone);
  process.setProcessEnvironment(environment);
  process.start(command.front(), command.mid(1) + arguments);
  if (!process.waitForFinished(60000)) process.kill();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

}  // namespace

class TestSameAsLinux : public QObject {
  Q_OBJECT

 private slots:
  void sameOutput_data();
  void sameOutput();
};

void TestSameAsLinux::sameOutput_data() {
  QTest::addColumn<QString>("zone");
  QTest::addColumn<QStringList>("arguments");
  const QString moscow = "Europe/Moscow", newYork = "America/New_York", tokyo = "Asia/Tokyo";
  QTest::newRow("by the clock") << moscow << QStringList{"--at", "2004-02-29 23:15", "--json"};
  QTest::newRow("Moscow by the sun, 2024")
      << moscow << QStringList{"--at", "2024-06-15 12:00", "--longitude", "37.62", "--json"};
  QTest::newRow("New York by the sun, 1901, the first year")
      << newYork << QStringList{"--at", "1901-01-01 00:10", "--longitude", "-74.01", "--json"};
  QTest::newRow("New York by the sun, 1950, daylight saving before 1970")
      << newYork << QStringList{"--at", "1950-05-05 05:05", "--longitude", "-74.01", "--json"};
  QTest::newRow("New York by the sun, 2050, daylight saving after 2038")
      << newYork << QStringList{"--at", "2050-07-04 12:00", "--longitude=-74,01", "--json"};
  QTest::newRow("Tokyo by the sun, 1965")
      << tokyo << QStringList{"--at", "1965-11-03 12:00", "--longitude", "139.69", "--json"};
  QTest::newRow("Nemuro by the sun, 2099: the sun is in 2100 already")
      << tokyo << QStringList{"--at", "2099-12-31 23:30", "--longitude", "145.58", "--json"};
  QTest::newRow("the other readings of both methods")
      << moscow
      << QStringList{"--at", "2004-04-14 22:00", "--json", "--ziwu-fill", "full", "--tortoise-five", "yinyang"};
  QTest::newRow("a mistake") << moscow << QStringList{"--longitude", "восток", "--json"};
  QTest::newRow("--help") << moscow << QStringList{"--help"};
  QTest::newRow("--version") << moscow << QStringList{"--version"};
  QTest::newRow("--check-data") << moscow << QStringList{"--check-data"};
  // The English edition, from the translations each program carries.
  QTest::newRow("a mistake in English") << moscow << QStringList{"--lang", "en", "--longitude", "east", "--json"};
  QTest::newRow("--help in English") << moscow << QStringList{"--lang", "en", "--help"};
  QTest::newRow("--when in English") << moscow << QStringList{"--lang", "en",        "--at",   "2026-12-25 10:59",
                                                              "--when", "ST36, LU9", "--days", "3"};
  QTest::newRow("--check-data in English") << moscow << QStringList{"--lang", "en", "--check-data"};
}

void TestSameAsLinux::sameOutput() {
  QFETCH(QString, zone);
  QFETCH(QStringList, arguments);
  const Run linux = Start({QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QStringLiteral("Korvel"))}, zone, arguments);
  QVERIFY2(linux.status >= 0 && !(linux.out + linux.err).isEmpty(), "the Linux program did not run");
  const QStringList windowsProgram{qEnvironmentVariable("KORVEL_EMULATOR"),
                                   qEnvironmentVariable("KORVEL_WINDOWS_PROGRAM")};
  if (windowsProgram.contains(QString())) QSKIP("no Windows program named to compare with");
  const Run windows = Start(windowsProgram, zone, arguments);
  QCOMPARE(windows.out, linux.out);
  QCOMPARE(windows.err, linux.err);
  QCOMPARE(windows.status, linux.status);
}

QTEST_GUILESS_MAIN(TestSameAsLinux)
#include "test_same_as_linux.moc"
