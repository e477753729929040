// The one writer of the program's files: whole or not at all, the old file kept byte for
// byte on any failure, nothing left beside it, and no target that is not a plain file
// ever opened for writing.
#include <QtGlobal>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "files/saved_file.h"
#include "files/user_error.h"
#include "support/small_disk.h"

using namespace korvel;
using korvel::test::SmallDisk;

namespace {

const QByteArray kOld = QByteArrayLiteral("the previous file, which must survive\n");

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The message of the failed save; empty when it succeeded.
QString SaveFailure(const QString& path, const QByteArray& bytes) {
  try {
    SaveFile(path, bytes);
  } catch (const UserError& error) {
    return error.message();
  }
  return {};
}

QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

#ifndef Q_OS_WIN
// The kind of node a path names, looked at without following a link.
mode_t KindOf(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}
#endif

// Makes the node a row of refusedTargets names; why not, where the system does not allow it.
using NodeMaker = std::function<QString(const QString& path)>;

}  // namespace
Q_DECLARE_METATYPE(NodeMaker)

class TestSavedFile : public QObject {
  Q_OBJECT

 private slots:
  void writesWholeFile_data();
  void writesWholeFile();
  void keepsPermissions();
  void refusedTargets_data();
  void refusedTargets();
  void fullDisk_data();
  void fullDisk();
  void lastStepFails();
  void readOnlyFile();
};

void TestSavedFile::writesWholeFile_data() {
  QTest::addColumn<bool>("existing");
  QTest::addColumn<bool>("throughLink");
  QTest::newRow("new file") << false << false;
  QTest::newRow("over a file") << true << false;
#ifndef Q_OS_WIN
  QTest::newRow("through a link to a file") << true << true;
  QTest::newRow("through a link to no file yet") << false << true;
#endif
}

// What is saved is the whole content, in the file a link leads to, and the link stays.
void TestSavedFile::writesWholeFile() {
  QFETCH(bool, existing);
  QFETCH(bool, throughLink);
  QTemporaryDir dir;
  const QString target = QDir(dir.path()).filePath(QStringLiteral("saved.txt"));
  const QString link = QDir(dir.path()).filePath(QStringLiteral("link.txt"));
  if (existing) Write(target, kOld);
  if (throughLink) QVERIFY(QFile::link(target, link));
  const QByteArray bytes(100000, 'n');
  QCOMPARE(SaveFailure(throughLink ? link : target, bytes), QString());
  QCOMPARE(Read(target), bytes);
  if (throughLink) QVERIFY(QFileInfo(link).isSymbolicLink());
  QStringList expected{QStringLiteral("saved.txt")};
  if (throughLink) expected.prepend(QStringLiteral("link.txt"));
  QCOMPARE(Names(dir.path()), expected);
}

void TestSavedFile::keepsPermissions() {
#ifdef Q_OS_WIN
  QSKIP("a file on Windows keeps its folder's permissions, which a new file inherits");
#else
  QTemporaryDir dir;
  const QString target = QDir(dir.path()).filePath(QStringLiteral("private.txt"));
  Write(target, kOld);
  QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
  QCOMPARE(SaveFailure(target, "new"), QString());
  struct stat status {};
  QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
  QCOMPARE(status.st_mode & 07777, mode_t{0640});

  // A new file gets what any new file gets: 0666 less the umask.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const QString fresh = QDir(dir.path()).filePath(QStringLiteral("fresh.txt"));
  QCOMPARE(SaveFailure(fresh, "new"), QString());
  QVERIFY(::stat(QFile::encodeName(fresh).constData(), &status) == 0);
  QCOMPARE(status.st_mode & 07777, 0666 & ~mask);
#endif
}

void TestSavedFile::refusedTargets_data() {
  QTest::addColumn<NodeMaker>("make");
  QTest::addColumn<QString>("reason");
  const QString notAFile = QStringLiteral("это не обычный файл, а устройство, канал или сокет");
  QTest::newRow("folder") << NodeMaker([](const QString& path) {
    return QDir().mkdir(path) ? QString() : QStringLiteral("no folder made");
  }) << QStringLiteral("это папка, а не файл");
#ifdef Q_OS_WIN
  QTest::newRow("NUL") << NodeMaker([](const QString&) { return QString(); }) << notAFile;
#else
  QTest::newRow("FIFO") << NodeMaker([](const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? QString() : QStringLiteral("mkfifo failed");
  }) << notAFile;
  QTest::newRow("device") << NodeMaker([](const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0644, makedev(1, 3)) == 0
               ? QString()
               : QStringLiteral("only root makes a device node");
  }) << notAFile;
  QTest::newRow("link to a device") << NodeMaker([](const QString& path) {
    return QFile::link(QStringLiteral("/dev/null"), path) ? QString() : QStringLiteral("no link made");
  }) << notAFile;
  QTest::newRow("link to a FIFO") << NodeMaker([](const QString& path) {
    const QByteArray fifo = QFile::encodeName(path + QStringLiteral(".fifo"));
    return ::mkfifo(fifo.constData(), 0644) == 0 && QFile::link(QFile::decodeName(fifo), path)
               ? QString()
               : QStringLiteral("no FIFO made");
  }) << notAFile;
  QTest::newRow("socket") << NodeMaker([](const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return QStringLiteral("path too long");
    qstrcpy(address.sun_path, name.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return bound ? QString() : QStringLiteral("no socket bound");
  }) << notAFile;
#endif
}

// Refused with the reason, the node left as it was, nothing made beside it; a FIFO would
// block the save for ever if it were opened.
void TestSavedFile::refusedTargets() {
  QFETCH(NodeMaker, make);
  QFETCH(QString, reason);
  QTemporaryDir dir;
#ifdef Q_OS_WIN
  const QString path = QString(QTest::currentDataTag()) == u"NUL" ? QStringLiteral("NUL")
                                                                  : QDir(dir.path()).filePath(QStringLiteral("node"));
#else
  const QString path = QDir(dir.path()).filePath(QStringLiteral("node"));
#endif
  if (const QString why = make(path); !why.isEmpty()) QSKIP(qPrintable(why));
  const QStringList before = Names(dir.path());
#ifndef Q_OS_WIN
  const mode_t kind = KindOf(path);
#endif
  const QString message = SaveFailure(path, "bytes");
  QVERIFY2(message.endsWith(reason), qPrintable(message));
  QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
  QCOMPARE(Names(dir.path()), before);
#ifndef Q_OS_WIN
  QCOMPARE(KindOf(path), kind);
#endif
}

void TestSavedFile::fullDisk_data() {
  QTest::addColumn<qsizetype>("size");
  // Under the size a buffered writer keeps until its flush, and over it; and more than
  // the whole disk.
  QTest::newRow("small") << qsizetype{200};
  QTest::newRow("larger than a buffer") << qsizetype{64 * 1024};
  QTest::newRow("larger than the disk") << qsizetype{2 * 1024 * 1024};
}

void TestSavedFile::fullDisk() {
  QFETCH(qsizetype, size);
  const SmallDisk disk;
  if (!disk.unavailable().isEmpty()) QSKIP(qPrintable(disk.unavailable()));
  const QString target = disk.filePath(QStringLiteral("saved.txt"));
  Write(target, kOld);
  disk.fill();
  const QString message = SaveFailure(target, QByteArray(size, 'n'));
  QCOMPARE(message, QStringLiteral("Не удалось записать файл %1: на диске нет места").arg(target));
  QCOMPARE(Read(target), kOld);
  QCOMPARE(disk.names(), QStringList{QStringLiteral("saved.txt")});
}

// The last step, the new file taking the old one's place, fails: a file the system keeps
// busy (a mount on Linux, a file held open on Windows). The save says so.
void TestSavedFile::lastStepFails() {
  QTemporaryDir dir;
  const QString target = QDir(dir.path()).filePath(QStringLiteral("busy.txt"));
  Write(target, kOld);
#ifdef Q_OS_WIN
  const HANDLE held =
      CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()), GENERIC_READ,
                  FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  QVERIFY(held != INVALID_HANDLE_VALUE);
  const QString message = SaveFailure(target, "new");
  CloseHandle(held);
  QVERIFY2(message.startsWith(QStringLiteral("Не удалось записать файл")), qPrintable(message));
#else
  const QString source = QDir(dir.path()).filePath(QStringLiteral("source.txt"));
  Write(source, "mounted");
  if (QProcess::execute(QStringLiteral("mount"), {"--bind", source, target}) != 0)
    QSKIP("only root mounts a file over another");
  const QString message = SaveFailure(target, "new");
  QProcess::execute(QStringLiteral("umount"), {target});
  QCOMPARE(message, QStringLiteral("Не удалось записать файл %1: файл занят другой программой").arg(target));
#endif
  QCOMPARE(Read(target), kOld);
  QCOMPARE(Names(dir.path()).filter(QStringLiteral(".tmp")), QStringList());
}

// A file made read-only stays as it is, though its folder would let a rename replace it.
void TestSavedFile::readOnlyFile() {
  QTemporaryDir dir;
  const QString target = QDir(dir.path()).filePath(QStringLiteral("kept.txt"));
  Write(target, kOld);
  QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
#ifndef Q_OS_WIN
  if (::geteuid() == 0) QSKIP("root writes a read-only file");
#endif
  QCOMPARE(SaveFailure(target, "new"),
           QStringLiteral("Не удалось записать файл %1: нет прав на запись").arg(QDir::toNativeSeparators(target)));
  QCOMPARE(Read(target), kOld);
  QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("kept.txt")});
}

QTEST_GUILESS_MAIN(TestSavedFile)
#include "test_saved_file.moc"
