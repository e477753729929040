#include "app/qt_messages.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdlib>

#include "io/console.h"

namespace korvel {

const char kNoDisplayMessage[] =
    "Ломерану нужен графический сеанс; для --snapshot без экрана задайте QT_QPA_PLATFORM=offscreen. "
    "Lomeran needs a graphical session; for --snapshot without a screen, set QT_QPA_PLATFORM=offscreen.\n";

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

QtMessageHandler qtHandler = nullptr;

bool Meaningless(const QString& message) {
  for (const char* part : kMeaningless)
    if (message.contains(QLatin1String(part))) return true;
  return false;
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt would abort next; the display is named but cannot be opened.
  if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    WriteTo(Stream::Error, QString::fromUtf8(kNoDisplayMessage));
    std::_Exit(1);
  }
  if (type != QtFatalMsg && Meaningless(message)) return;
  qtHandler(type, context, message);
}

}  // namespace

void InstallQtMessageFilter() { qtHandler = qInstallMessageHandler(Filter); }

}  // namespace korvel
