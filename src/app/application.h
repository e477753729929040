#pragma once

#include <QApplication>

namespace korvel {

/// QApplication that shows the program's errors in a message box: those its slots report
/// (files/error_report.h), and, as a last resort, any escaping a window event.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace korvel
