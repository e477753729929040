#pragma once
// What the window tests share: the application with the program's error handler, a
// recorder in place of its message boxes, and a working folder holding the modules.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "shell/application.h"

namespace korvel::testing {

/// Collects the messages the application's error handler would show.
class ErrorRecorder {
 public:
  ErrorRecorder() {
    Application::SetErrorSink([this](const QString& message) { messages << message; });
  }
  ~ErrorRecorder() { Application::SetErrorSink(nullptr); }
  QStringList messages;
};

/// A fresh working directory with copies of the build's modules, which the program
/// finds there; a test may break or remove them.
class ModuleFolder {
 public:
  ModuleFolder() : previous_(QDir::currentPath()) {
    for (const char* name : {"Kwzg.dll", "Kzw.dll", "Klg.dll"})
      QFile::copy(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath(QString::fromLatin1(name)), path(name));
    QDir::setCurrent(dir_.path());
  }
  ~ModuleFolder() { QDir::setCurrent(previous_); }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  /// Keeps only the first half of a module, as an interrupted copy would.
  void CutInHalf(const char* name) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
  }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

}  // namespace korvel::testing

/// A main() for window tests: offscreen, with the program's own QApplication.
#define KORVEL_WINDOW_TEST_MAIN(TestClass)                 \
  int main(int argc, char** argv) {                        \
    qputenv("QT_QPA_PLATFORM", "offscreen");               \
    korvel::Application app(argc, argv);                   \
    korvel::Application::setQuitOnLastWindowClosed(false); \
    TestClass test;                                        \
    return QTest::qExec(&test, argc, argv);                \
  }
