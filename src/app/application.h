#pragma once
// The error path of the whole program: a picture or file that cannot be read raises a
// UserError, which travels up out of the window event to Application::notify, is shown
// in a message box, and ends only the operation that raised it.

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
