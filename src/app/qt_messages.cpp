#include "app/qt_messages.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdlib>

#include "io/console.h"
#include "text/edition.h"

namespace korvel {

namespace {

constexpr char kNoDisplayRussian[] =
    "Ломерану нужен графический сеанс; для --snapshot без экрана задайте QT_QPA_PLATFORM=offscreen. ";
constexpr char kNoDisplayEnglish[] =
    "Lomeran needs a graphical session; for --snapshot without a screen, set QT_QPA_PLATFORM=offscreen.\n";

}  // namespace

QString NoDisplayMessage() {
  const QString english = QString::fromUtf8(kNoDisplayEnglish);
  return CurrentEdition() == Edition::English ? english : QString::fromUtf8(kNoDisplayRussian) + english;
}

const char kThreadRefusedMessage[] = QT_TRANSLATE_NOOP(
    "korvel::QtMessages",
    "Система не дала программе нового потока (не хватает памяти или достигнут предел числа процессов): "
    "программа закрывается.\n");

namespace {

// Parts of Qt's messages that a user can do nothing with.
constexpr std::array kMeaningless{
    "XDG_RUNTIME_DIR not set",
    "This plugin does not support raise()",
    "could not connect to display",
    "Could not load the Qt platform plugin",
    // A file that cannot be written: the program says so itself, naming the file.
    "QPainter::begin(): Returned false",
    // Wine refuses to set again the DPI awareness that the program's manifest has set.
    "SetProcessDpiAwarenessContext",
};

// What Qt says, on Linux and on Windows, when the system refuses it a new thread.
constexpr std::array kThreadRefused{
    "QThread::start: Thread creation error",
    "QThread::start: Failed to create thread",
};

QtMessageHandler qtHandler = nullptr;

bool Contains(const QString& message, const auto& parts) {
  for (const char* part : parts)
    if (message.contains(QLatin1String(part))) return true;
  return false;
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt would abort next; the display is named but cannot be opened.
  if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    WriteTo(Stream::Error, NoDisplayMessage());
    std::_Exit(1);
  }
  // Qt's painting hands parts of a picture to helper threads and waits for them all; a
  // thread that never started would keep it waiting for ever, the program frozen.
  if (Contains(message, kThreadRefused)) {
    WriteTo(Stream::Error, QCoreApplication::translate("korvel::QtMessages", kThreadRefusedMessage));
    std::_Exit(1);
  }
  if (type != QtFatalMsg && Contains(message, kMeaningless)) return;
  qtHandler(type, context, message);
}

}  // namespace

void InstallQtMessageFilter() { qtHandler = qInstallMessageHandler(Filter); }

}  // namespace korvel
