// The Windows installer as a user runs it, silently, in Russian and in English: it installs
// for the current user into a folder named in Cyrillic with a space, lists the program under
// «Установка и удаление программ» and in the Start menu by the name of its language, and the installed program runs
// from anywhere and prints what the Linux build prints (KORVEL_LINUX_JSON, written by the Linux program for the same
// moment, longitude and zone, the test's own TZ). Its uninstaller refuses while the program runs, and then leaves
// nothing behind. The folder carries the licence.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

constexpr char kUninstallKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lomeran";

struct Run {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// With the working folder elsewhere, so that nothing is found there by chance. The
// arguments are given as Windows reads them, for NSIS, which takes /D= unquoted.
Run Start(const QString& program, const QString& nativeArguments, const QString& workingFolder) {
  QProcess process;
  process.setWorkingDirectory(workingFolder);
  process.setProgram(program);
  process.setNativeArguments(nativeArguments);
  process.start();
  if (!process.waitForFinished(120000)) process.kill();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

// The program's name in each of the installer's languages, which the shortcut bears.
const QStringList kProductNames{QStringLiteral("Ломеран"), QStringLiteral("Lomeran")};

QString StartMenuEntry(const QString& product) {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)).filePath(product + ".lnk");
}

// Whether the shortcut's own file is there, whatever it leads to.
bool InStartMenu(const QString& product) {
  const QFileInfo shortcut(StartMenuEntry(product));
  return shortcut.dir().entryList(QDir::Files | QDir::System).contains(shortcut.fileName());
}

}  // namespace

class TestInstaller : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void installsRunsAndUninstalls_data();
  void installsRunsAndUninstalls();

 private:
  void checkInstalled(const QString& folder, const QString& product, const QString& publisher);
  void checkProgramRuns(const QString& program, const QString& elsewhere);
  void checkUninstallRefusedWhileRunning(const QString& folder, const QString& elsewhere);
  void checkUninstalled(const QString& folder);
};

// What a run that failed half-way left installed goes first, as its uninstaller removes it;
// where its temporary folder went with the uninstaller, its entry and shortcut go by hand.
void TestInstaller::initTestCase() {
  QSettings entry(QString::fromLatin1(kUninstallKey), QSettings::NativeFormat);
  const QString uninstall = entry.value("QuietUninstallString").toString();
  if (uninstall.isEmpty()) return;
  const QString uninstaller = uninstall.section(u'"', 1, 1);
  const QString folder = QFileInfo(uninstaller).path();
  if (!QFileInfo::exists(uninstaller)) {
    entry.remove(QString());
    entry.sync();
    for (const QString& product : kProductNames) QFile::remove(StartMenuEntry(product));
  } else {
    Start(uninstaller, uninstall.section(u'"', 2).trimmed(), QDir::tempPath());
  }
  checkUninstalled(folder);
}

void TestInstaller::installsRunsAndUninstalls_data() {
  QTest::addColumn<QString>("language");  // the Windows language ID /LANG= picks
  QTest::addColumn<QString>("product");
  QTest::addColumn<QString>("publisher");
  QTest::newRow("Russian") << "1049" << kProductNames[0] << QStringLiteral("команда проекта «Ломеран»");
  QTest::newRow("English") << "1033" << kProductNames[1] << QStringLiteral("Lomeran project team");
}

void TestInstaller::installsRunsAndUninstalls() {
  QFETCH(QString, language);
  QFETCH(QString, product);
  QFETCH(QString, publisher);
  QTemporaryDir root;
  QTemporaryDir elsewhere;
  QVERIFY(root.isValid() && elsewhere.isValid());
  const QString folder = QDir::toNativeSeparators(root.filePath(QStringLiteral("Ломеран тест")));

  const Run install =
      Start(QStringLiteral(KORVEL_INSTALLER), "/S /CurrentUser /LANG=" + language + " /D=" + folder, elsewhere.path());
  QCOMPARE(install.status, 0);
  checkInstalled(folder, product, publisher);
  if (QTest::currentTestFailed()) return;
  checkProgramRuns(QDir(folder).filePath(QStringLiteral("Korvel.exe")), elsewhere.path());

  checkUninstallRefusedWhileRunning(folder, elsewhere.path());

  // Uninstalled even after a failure above, so that the temporary folder's removal leaves
  // no entry or shortcut behind.
  const QString uninstall =
      QSettings(QString::fromLatin1(kUninstallKey), QSettings::NativeFormat).value("QuietUninstallString").toString();
  const QString uninstaller = uninstall.section(u'"', 1, 1);
  QCOMPARE(Start(uninstaller, uninstall.section(u'"', 2).trimmed(), elsewhere.path()).status, 0);
  checkUninstalled(folder);
}

void TestInstaller::checkInstalled(const QString& folder, const QString& product, const QString& publisher) {
  const QDir installed(folder);
  for (const char* name : {"Korvel.exe", "Kwzg.dll", "Kzw.dll", "Klg.dll", "Ziwu.dat", "gan10.dat", "gan10.en.dat",
                           "README.md", "LICENSE.txt", "docs/snapshots/main.png", "uninstall.exe"})
    QVERIFY2(installed.exists(QString::fromLatin1(name)), name);
  // One program, with the system's DLLs only: no runtime beside it.
  QCOMPARE(installed.entryList({QStringLiteral("*.dll")}, QDir::Files),
           (QStringList{"Klg.dll", "Kwzg.dll", "Kzw.dll"}));

  const QSettings entry(QString::fromLatin1(kUninstallKey), QSettings::NativeFormat);
  QCOMPARE(entry.value("DisplayName").toString(), product);
  QCOMPARE(entry.value("Publisher").toString(), publisher);
  QCOMPARE(entry.value("DisplayVersion").toString(), QStringLiteral(KORVEL_VERSION));
  QCOMPARE(entry.value("DisplayIcon").toString(),
           installed.filePath(QStringLiteral("Korvel.exe")).replace(u'/', u'\\') + ",0");
  QCOMPARE(entry.value("InstallLocation").toString(), folder);
  QVERIFY(entry.value("UninstallString").toString().contains(QStringLiteral("uninstall.exe")));

  // The shortcut names the installed program. (Wine keeps a shortcut's folder in the
  // narrow code page, which has no Cyrillic, so only the file it leads to is compared.)
  QVERIFY2(InStartMenu(product), qUtf8Printable(StartMenuEntry(product)));
  QCOMPARE(QFileInfo(QFileInfo(StartMenuEntry(product)).symLinkTarget()).fileName(), QStringLiteral("Korvel.exe"));
  // One shortcut, in the language installed.
  for (const QString& other : kProductNames)
    if (other != product) QVERIFY2(!InStartMenu(other), qUtf8Printable(other));
}

void TestInstaller::checkProgramRuns(const QString& program, const QString& elsewhere) {
  // The program speaks the system's language, whatever the installer spoke, or the one
  // --lang names: each is asked for by name.
  const Run version = Start(program, QStringLiteral("--lang ru --version"), elsewhere);
  QCOMPARE(version.status, 0);
  QCOMPARE(version.out, QByteArray("Ломеран " KORVEL_VERSION "\n"));
  const Run english = Start(program, QStringLiteral("--lang en --version"), elsewhere);
  QCOMPARE(english.status, 0);
  QCOMPARE(english.out, QByteArray("Lomeran " KORVEL_VERSION "\n"));

  const Run check = Start(program, QStringLiteral("--lang ru --check-data"), elsewhere);
  QCOMPARE(check.status, 0);
  QVERIFY2(check.out.startsWith("Данные в порядке."), check.out.constData());

  QFile linux(QStringLiteral(KORVEL_LINUX_JSON));
  QVERIFY(linux.open(QIODevice::ReadOnly));
  const QString arguments = QStringLiteral("--at \"%1\" --longitude %2 --json")
                                .arg(QStringLiteral(KORVEL_JSON_MOMENT), QStringLiteral(KORVEL_JSON_LONGITUDE));
  const Run json = Start(program, arguments, elsewhere);
  QCOMPARE(json.status, 0);
  QCOMPARE(json.out, linux.readAll());
}

// With the program open, the uninstaller, run in its own folder (_?=) so that its status
// is the uninstalling's, ends with NSIS's status of an abort and removes nothing.
void TestInstaller::checkUninstallRefusedWhileRunning(const QString& folder, const QString& elsewhere) {
  QProcess program;
  program.setWorkingDirectory(elsewhere);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QDir(folder).filePath(QStringLiteral("Korvel.exe")), {});
  QVERIFY(program.waitForStarted());
  const QString uninstaller = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("uninstall.exe")));
  const Run refused = Start(uninstaller, "/S /CurrentUser _?=" + folder, elsewhere);
  program.kill();
  program.waitForFinished();
  QCOMPARE(refused.status, 2);
  QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Korvel.exe"))));
  QVERIFY(QSettings(QString::fromLatin1(kUninstallKey), QSettings::NativeFormat).contains("DisplayName"));
}

// The uninstaller runs from a copy of its own, so that it can remove itself; it is done
// once the program's folder, which it removes last, is gone.
void TestInstaller::checkUninstalled(const QString& folder) {
  const QDeadlineTimer deadline(60000);
  while (QFileInfo::exists(folder) && !deadline.hasExpired()) QThread::msleep(100);
  QVERIFY2(!QFileInfo::exists(folder), qUtf8Printable(QDir(folder).entryList(QDir::AllEntries).join(u' ')));
  for (const QString& product : kProductNames) QVERIFY2(!InStartMenu(product), qUtf8Printable(product));
  QVERIFY(!QSettings(QString::fromLatin1(kUninstallKey), QSettings::NativeFormat).contains("DisplayName"));
}

QTEST_GUILESS_MAIN(TestInstaller)
#include "test_installer.moc"
