#pragma once
// What the window tests share: the application with the program's error handler, a
// recorder in place of its message boxes, and a working folder holding the data files.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include "app/application.h"
#include "app/method_registry.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "calendar/time_source.h"
#include "files/error_report.h"
#include "settings/kept_settings.h"
#include "settings/settings_storage.h"

namespace korvel::testing {

/// The control of that objectName in a window, as the tests reach every control. A
/// missing one fails the test at the first use.
template <class Control = QWidget>
Control* Find(const QWidget* window, const char* name) {
  auto* control = window->findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s in the window «%s»", name, qPrintable(window->windowTitle()));
  return control;
}

/// Clicks as the user does, through the application's event handling, so that an error
/// raised by the button's handler reaches the error handler rather than the test.
inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

/// Clicks the button of that objectName in a window.
inline void Click(const QWidget* window, const char* button) { Click(Find<QAbstractButton>(window, button)); }

/// The text of a label, found by objectName.
inline QString Text(const QWidget* window, const char* label) { return Find<QLabel>(window, label)->text(); }

/// The picture a picture control shows, found by objectName.
inline QImage Picture(const QWidget* window, const char* control) {
  return Find<QLabel>(window, control)->pixmap().toImage();
}

/// Collects the messages the application's error handler would show.
class ErrorRecorder {
 public:
  ErrorRecorder() {
    SetErrorSink([this](const QString& message) { messages << message; });
  }
  ~ErrorRecorder() { SetErrorSink(nullptr); }
  QStringList messages;
};

/// A fresh working directory with copies of the modules and data files the build puts
/// beside the program, which the program finds there; a test may break or remove them.
class DataFolder {
 public:
  DataFolder() : previous_(QDir::currentPath()) {
    const QDir app(QStringLiteral(KORVEL_APP_DIR));
    for (const QString& name : app.entryList({QStringLiteral("*.dll"), QStringLiteral("*.dat")}, QDir::Files))
      QFile::copy(app.filePath(name), dir_.filePath(name));
    QDir::setCurrent(dir_.path());
  }
  ~DataFolder() { QDir::setCurrent(previous_); }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  /// Keeps only the first half of a module, as an interrupted copy would.
  void cutInHalf(const char* name) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
  }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

/// All nine windows, created as at start-up, in a folder of their own under a stopped
/// clock, which shows the time of `zone`; errors and date refusals are recorded instead
/// of shown.
struct WindowSession {
  explicit WindowSession(const Moment& start, std::optional<double> longitude = std::nullopt,
                         const QTimeZone& zone = QTimeZone::utc())
      : clock(start, SimulatedClock::Pace::Stopped),
        time(clock, longitude, zone),
        settings(SettingsStorage(settingsFolder.filePath(QStringLiteral("Lomeran.conf")), MethodsForSettings())),
        windows(
            time, [this](const QString& message) { refusals << message; }, settings) {}

  WindowSet& set() { return windows.set(); }

  DataFolder files;
  ErrorRecorder errors;
  SimulatedClock clock;
  TimeSource time;
  QTemporaryDir settingsFolder;  ///< the settings the windows keep, never the user's
  KeptSettings settings;
  QStringList refusals;
  Windows windows;
};

}  // namespace korvel::testing

/// A main() for window tests: offscreen, with the program's own QApplication; a test given
/// an offscreen screen of its own (offscreen:size=1024x600) keeps it.
#define KORVEL_WINDOW_TEST_MAIN(TestClass)                                               \
  int main(int argc, char** argv) {                                                      \
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) \
      qputenv("QT_QPA_PLATFORM", "offscreen");                                           \
    korvel::Application app(argc, argv);                                                 \
    korvel::Application::setQuitOnLastWindowClosed(false);                               \
    TestClass test;                                                                      \
    return QTest::qExec(&test, argc, argv);                                              \
  }
