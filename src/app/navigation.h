#pragma once

#include <QObject>

#include "files/error_report.h"

class QWidget;

namespace korvel {

struct HelpTopic;
struct WindowSet;

/// The one place that knows how the windows lead to one another: it connects what each
/// window asks for to which window hides, which shows, and what each «Назад» closes.
/// Showing a hidden window refreshes it; showing a visible one only raises it.
class Navigation {
 public:
  explicit Navigation(WindowSet& windows);

 private:
  /// Every connection goes through here: what a signal asks for may fail (a picture that
  /// is missing), and the failure is shown without unwinding through the signal.
  template <class Sender, class Signal, class Slot>
  void on(Sender* sender, Signal signal, Slot slot) {
    QObject::connect(sender, signal, sender, Guarded(std::move(slot)));
  }

  void connectMainWindow();
  void connectZiwuWindow();
  void connectTortoiseWindow();
  void connectNaziWindow();
  void connectFeitengWindow();
  void connectTables();
  void connectPlanner();

  void openInsteadOfMainWindow(QWidget* window);
  void goBackToMainWindow(QWidget* from);
  void showTableInsteadOf(QWidget* method, QWidget* table);
  void goBackToMethodWindow(QWidget* table, QWidget* method);
  void showReport();
  void showHelp(const HelpTopic& topic);
  void showPlanner(const QString& key);
  void closePlanner();

  WindowSet& windows_;
};

}  // namespace korvel
