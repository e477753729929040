#include "app/snapshot.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <string>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/method_registry.h"
#include "app/settings_window.h"
#include "app/window_set.h"
#include "files/error_report.h"
#include "files/saved_file.h"
#include "files/user_error.h"
#include "io/console.h"
#include "planner/planner_window.h"
#include "text/printable.h"
#include "text/utf8.h"
#include "widgets/method_window.h"

namespace korvel {
namespace {

// Qt's PNG writer maps 0 to 100 onto zlib's levels 0 to 9; 34 is level 3, which makes
// these flat pictures as small as level 9 does (under 100 KB each) in a third of its time.
constexpr int kPngCompression = 34;

// A text view lays out a long document in steps after it is shown, moving its scroll bar
// as it goes; asking for the document's whole size finishes the layout at once.
void FinishLayout(QWidget* window) {
  QApplication::processEvents();
  for (auto* view : window->findChildren<QTextEdit*>()) view->document()->documentLayout()->documentSize();
  for (auto* view : window->findChildren<QPlainTextEdit*>()) view->document()->documentLayout()->documentSize();
  QApplication::processEvents();
}

// The pointer's place is no part of a window's picture: while the window is grabbed, no
// widget is under it, so none is drawn in its hover colour.
QImage WithoutHover(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets << window;
  QList<QWidget*> hovered;
  for (QWidget* widget : widgets)
    if (widget->testAttribute(Qt::WA_UnderMouse)) hovered << widget;
  for (QWidget* widget : hovered) widget->setAttribute(Qt::WA_UnderMouse, false);
  const QImage picture = window->grab().toImage();
  for (QWidget* widget : hovered) widget->setAttribute(Qt::WA_UnderMouse, true);
  return picture;
}

}  // namespace

void Camera::click(QAbstractButton* button) {
  ReportErrors([button] { button->click(); });
  QApplication::processEvents();
}

void Camera::click(QWidget* window, const char* buttonName) {
  if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(buttonName))) return click(button);
  WriteTo(Stream::Error, QCoreApplication::translate("korvel::Snapshot", "Нет кнопки %1 в окне «%2»\n")
                             .arg(QLatin1String(buttonName), window->windowTitle()));
  failed_ = true;
}

void Camera::take(QWidget* window, const QString& fileName) {
  FinishLayout(window);
  const QString path = folder_.filePath(fileName);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  QImageWriter writer(&png, "png");
  writer.setCompression(kPngCompression);
  if (!writer.write(WithoutHover(window))) {
    WriteTo(Stream::Error,
            WriteFailureMessage(path, QCoreApplication::translate("korvel::Snapshot", "снимок не сжат в PNG")) + u'\n');
    failed_ = true;
    return;
  }
  try {
    SaveFile(path, png.data());
  } catch (const UserError& error) {
    WriteTo(Stream::Error, error.message() + u'\n');
    failed_ = true;
  }
}

int RunSnapshot(WindowSet& windows, const QString& folder) {
  if (!QDir().mkpath(folder)) {
    WriteTo(Stream::Error, QCoreApplication::translate("korvel::Snapshot", "Не удалось создать каталог %1\n")
                               .arg(Printable(QDir::toNativeSeparators(folder))));
    return 1;
  }
  Camera camera(folder);
  windows.main->show();
  camera.take(windows.main, "main.png");
  camera.click(windows.main, "settingsButton");
  camera.take(windows.settings, "settings.png");
  camera.click(windows.settings, "cancelButton");
  camera.click(windows.main, "aboutButton");
  camera.take(windows.about, "about.png");
  camera.click(windows.about, "okButton");
  const std::span<const MethodEntry> methods = Methods();
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const MethodEntry& method = methods[i];
    MethodWindow* window = windows.methods[i];
    camera.click(windows.main, (std::string(method.key) + "Button").c_str());
    camera.take(window, Utf8(method.planner.name) + QStringLiteral(".png"));
    if (method.photographOwnWindows != nullptr) method.photographOwnWindows(camera, windows, window);
    camera.click(window, "backButton");
  }
  camera.click(windows.main, "plannerButton");
  camera.click(windows.planner, "backButton");
  return camera.failed() ? 1 : 0;
}

}  // namespace korvel
