#pragma once

#include <QObject>

#include "calendar/moment_ticker.h"
#include "files/error_report.h"

class QWidget;

namespace korvel {

struct HelpTopic;
struct WindowSet;

/// The one place that knows how the windows lead to one another: it connects what each
/// window asks for to which window hides, which shows, and what each «Назад» closes.
/// Showing a hidden window refreshes it; showing a visible one only raises it. The method
/// windows are connected alike, each from its entry in the registry of methods; what a
/// method opens besides its own window its entry connects through the moves below.
class Navigation {
 public:
  explicit Navigation(WindowSet& windows);

  WindowSet& windows() { return windows_; }

  /// Every connection goes through here: what a signal asks for may fail (a picture that
  /// is missing), and the failure is shown without unwinding through the signal.
  template <class Sender, class Signal, class Slot>
  void on(Sender* sender, Signal signal, Slot slot) {
    QObject::connect(sender, signal, sender, Guarded(std::move(slot)));
  }

  /// The help window, if open, stays open.
  void showTableInsteadOf(QWidget* method, QWidget* table);
  /// «Назад» of a table also closes the point card and the help window; the method window
  /// refreshes itself on showing.
  void goBackToMethodWindow(QWidget* table, QWidget* method);
  /// The help window with the topic, beside the window that asked for it.
  void showHelp(const HelpTopic& topic, const QWidget* from);

  /// Each tick of the clock: the main window's date line; with a new double-hour, every
  /// open window that shows the present shows the new moment in place.
  void followClock(const MomentTicker::Tick& tick);

 private:
  void connectMainWindow();
  void connectMethodWindows();
  void connectTables();
  void connectPlanner();

  void openInsteadOfMainWindow(QWidget* window);
  void goBackToMainWindow(QWidget* from);
  void showPlanner(const QString& key);
  void closePlanner();

  WindowSet& windows_;
};

}  // namespace korvel
