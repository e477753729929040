#include "app/application.h"

#include <QMessageBox>

#include "files/error_report.h"
#include "widgets/han_faces.h"

namespace korvel {
namespace {

void ShowInMessageBox(const QString& message) { QMessageBox::critical(nullptr, QStringLiteral("Ломеран"), message); }

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Korvel"));
  // The menu entry lomeran.desktop: a Wayland compositor and a dock match the windows to it.
  setDesktopFileName(QStringLiteral("lomeran"));
  setApplicationVersion(QStringLiteral("1.0"));
  SetErrorSink(ShowInMessageBox);
  PreferHanFaces();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  ReportErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace korvel
