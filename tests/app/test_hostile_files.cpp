#include <QtGlobal>
#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "support/hostile_files.h"
#include "support/installation.h"

using korvel::test::HostileFile;
using korvel::test::Installation;
using korvel::test::PutInPlace;

Q_DECLARE_METATYPE(const HostileFile*)

// The program beside one hostile file, run as a user would run it. Neither the data check
// nor a tour of every window may hang, crash, or take more than a few hundred MB; each
// names the file with the reason.
class TestHostileFiles : public QObject {
  Q_OBJECT

  struct Run {
    int status;  ///< -1 after a crash or a hang
    QString out;
    QString err;
  };

  static Run start(const Installation& installation, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(installation.folder());
    process.start(installation.path("Korvel"), arguments);
    // Far above what any case takes; only a hang reaches it.
    if (!waitWatchingMemory(process, QDeadlineTimer(120'000))) process.kill();
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
  }

#ifdef Q_OS_WIN
  // Windows keeps no peak memory of a program that has ended (Wine none at all), so it is
  // read while the program runs: its peak working set so far, a little before it ends.
  static bool waitWatchingMemory(QProcess& process, QDeadlineTimer deadline) {
    const HANDLE child = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process.processId()));
    bool finished = false;
    while (!finished && !deadline.hasExpired()) {
      PROCESS_MEMORY_COUNTERS counters{};
      if (child != nullptr && GetProcessMemoryInfo(child, &counters, sizeof counters))
        peakChildMemory_ = std::max(peakChildMemory_, static_cast<qint64>(counters.PeakWorkingSetSize));
      finished = process.waitForFinished(20);
    }
    if (child != nullptr) CloseHandle(child);
    return finished;
  }

  // The largest working set of any program this test has run and waited for.
  static qint64 peakChildMemory() { return peakChildMemory_; }
  static inline qint64 peakChildMemory_ = 0;
#else
  static bool waitWatchingMemory(QProcess& process, QDeadlineTimer deadline) {
    return process.waitForFinished(static_cast<int>(deadline.remainingTime()));
  }

  // The largest resident set of any program this test has run and waited for.
  static qint64 peakChildMemory() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<qint64>(usage.ru_maxrss) * 1024;
  }
#endif

 private slots:
  void dataCheck_data();
  void dataCheck();
  void windows_data();
  void windows();
};

void TestHostileFiles::dataCheck_data() {
  QTest::addColumn<const HostileFile*>("hostile");
  for (const HostileFile& hostile : korvel::test::HostileFiles()) QTest::newRow(hostile.name) << &hostile;
}

void TestHostileFiles::dataCheck() {
  QFETCH(const HostileFile*, hostile);
  const Installation installation;
  PutInPlace(*hostile, installation.path(QString::fromLatin1(hostile->file)));

  const Run run = start(installation, {"--check-data"});
  if (hostile->checkLine == nullptr) {
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("Данные в порядке.")), qPrintable(run.out));
  } else {
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString::fromUtf8(hostile->checkLine) + u'\n');
  }
#ifndef KORVEL_SANITIZED  // the sanitizers' shadow memory counts as the program's
  QCOMPARE_LE(peakChildMemory(), 300 * 1024 * 1024);
#endif
}

void TestHostileFiles::windows_data() { dataCheck_data(); }

// Every window, through --snapshot: the file's message on stderr, the tour goes on, and
// a tour that met a message ends with status 1.
void TestHostileFiles::windows() {
  QFETCH(const HostileFile*, hostile);
  const Installation installation;
  PutInPlace(*hostile, installation.path(QString::fromLatin1(hostile->file)));

  const QTemporaryDir pictures;
  const Run run = start(installation, {"--at", korvel::test::kHostileMoment, "--snapshot", pictures.path()});
  QCOMPARE(run.status, hostile->windowMessage == nullptr ? 0 : 1);
  if (hostile->windowMessage != nullptr)
    QVERIFY2(run.err.contains(QString::fromUtf8(hostile->windowMessage)), qPrintable(run.err));
  // What the program said tells why a picture is missing.
  QVERIFY2(QFile::exists(pictures.filePath("help.png")), qPrintable(run.err));
#ifndef KORVEL_SANITIZED
  QCOMPARE_LE(peakChildMemory(), 300 * 1024 * 1024);
#endif
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
