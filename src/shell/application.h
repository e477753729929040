#pragma once
// The application shell: start-up, the error path and access to what lies beside the
// program. Windows show what the tables compute; a picture or file that cannot be read
// raises a UserError, which travels up to Application::notify, is shown in a message
// box, and ends only the operation that raised it. Resource modules (resource_module.h)
// are opened for one look-up and released; the command line (command_line.h) picks the
// clock and the way the program runs.

#include <QApplication>
#include <functional>

namespace korvel {

/// QApplication that turns an error escaping any window event into a message box.
class Application : public QApplication {
 public:
  using ErrorSink = std::function<void(const QString& message)>;

  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  /// Where error messages go: a message box, unless a test listens instead.
  static void SetErrorSink(ErrorSink sink);
  static void ShowError(const QString& message);
};

/// Runs an operation; a failure it raises is shown like one from a window event.
void ReportErrors(const std::function<void()>& operation);

}  // namespace korvel
