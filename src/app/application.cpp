#include "app/application.h"

#include <QMessageBox>
#include <new>

#include "files/user_error.h"

namespace korvel {
namespace {

void ShowInMessageBox(const QString& message) { QMessageBox::critical(nullptr, QStringLiteral("Ломеран"), message); }

Application::ErrorSink& Sink() {
  static Application::ErrorSink sink = ShowInMessageBox;
  return sink;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Korvel"));
  // The menu entry lomeran.desktop: a Wayland compositor and a dock match the windows to it.
  setDesktopFileName(QStringLiteral("lomeran"));
  setApplicationVersion(QStringLiteral("1.0"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  ReportErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void Application::SetErrorSink(ErrorSink sink) { Sink() = sink ? std::move(sink) : ShowInMessageBox; }

void Application::ShowError(const QString& message) { Sink()(message); }

void ReportErrors(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const UserError& error) {
    Application::ShowError(error.message());
  } catch (const std::bad_alloc&) {
    // A file's reader names the file itself; this is memory running out anywhere else.
    Application::ShowError(QStringLiteral("Не хватило памяти: действие не выполнено"));
  } catch (const std::exception& error) {
    // Anything else is our fault, but the user's other windows must survive it.
    Application::ShowError(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace korvel
