#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace korvel::test {

/// A copy of build/app (the program, its modules and data files) in a temporary folder,
/// where one file can be broken without touching the build. The program finds the
/// modules beside itself and the data files in the working directory.
class Installation {
 public:
  Installation() {
    const QDir app(QStringLiteral(KORVEL_APP_DIR));
    for (const QString& name : app.entryList({"Korvel" KORVEL_EXECUTABLE_SUFFIX, "*.dll", "*.dat"}, QDir::Files))
      QFile::copy(app.filePath(name), dir_.filePath(name));
  }
  QString path(const QString& name) const { return dir_.filePath(name); }

  void replace(const QString& name, const QString& with) const {
    QFile::remove(path(name));
    QFile::copy(with, path(name));
  }

  void removeTemplates() const {
    for (const QString& name : QDir(dir_.path()).entryList({"gan*.dat"}, QDir::Files)) QFile::remove(path(name));
  }

  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  QString folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace korvel::test
