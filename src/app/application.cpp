#include "app/application.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>

#include "app/accessible_application.h"
#include "app/qt_translation.h"
#include "files/error_report.h"
#include "widgets/han_faces.h"
#include "widgets/window_role.h"

namespace korvel {
namespace {

void ShowInMessageBox(const QString& message) { QMessageBox::critical(nullptr, QStringLiteral("Ломеран"), message); }

// Every size the icon is drawn at, so that a title bar, a task bar and a switcher each
// take the one that fits rather than a scaled copy.
QIcon ProgramIcon() {
  const QDir sizes(QStringLiteral(":/icon"));
  QIcon icon;
  for (const QString& name : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(name));
  return icon;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Korvel"));
  // The name screen readers and the desktop show; the name above stays the one the
  // windows' class and the menu entry's StartupWMClass share.
  setApplicationDisplayName(QStringLiteral("Ломеран"));
  NameApplicationToScreenReaders();
  AnnounceWindowRoles();
  setWindowIcon(ProgramIcon());
  // The menu entry lomeran.desktop: a Wayland compositor and a dock match the windows to it.
  setDesktopFileName(QStringLiteral("lomeran"));
  setApplicationVersion(QStringLiteral("1.0"));
  SetErrorSink(ShowInMessageBox);
  PreferHanFaces();
  InstallQtTranslation();
  InstallProgramTranslations();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  ReportErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace korvel
