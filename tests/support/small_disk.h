#pragma once
// A disk of 1 MB of its own, which a test fills to see how a save meets a full disk: a
// tmpfs mounted on a temporary folder, which only root may do, and only on Linux.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

namespace korvel::test {

class SmallDisk {
 public:
  SmallDisk() {
#ifdef Q_OS_LINUX
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", folder_.path()});
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
      unavailable_ = QStringLiteral("no tmpfs may be mounted here: ") +
                     QString::fromLocal8Bit(mount.readAllStandardError() + mount.errorString().toLocal8Bit());
#else
    unavailable_ = QStringLiteral("a disk of its own is a Linux tmpfs");
#endif
  }
  ~SmallDisk() {
    if (unavailable_.isEmpty()) QProcess::execute(QStringLiteral("umount"), {folder_.path()});
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  /// Why the disk could not be had; empty when it is mounted.
  const QString& unavailable() const { return unavailable_; }
  QString filePath(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  /// Takes all the space that is left, so that the next write fails for want of it.
  void fill() const {
    QFile filler(filePath(kFiller));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write(block.left(1)) == 1) {
    }
  }

  /// The names the disk holds besides the filler, hidden ones too.
  QStringList names() const {
    QStringList names =
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(kFiller);
    return names;
  }

 private:
  static constexpr const char* kFiller = "filler";
  QTemporaryDir folder_;
  QString unavailable_;
};

}  // namespace korvel::test
