#pragma once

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
  void connectMainWindow();
  void connectZiwuWindow();
  void connectTortoiseWindow();
  void connectTables();

  void openInsteadOfMainWindow(QWidget* window);
  void goBackToMainWindow(QWidget* from);
  void showTableInsteadOf(QWidget* method, QWidget* table);
  void goBackToMethodWindow(QWidget* table, QWidget* method);
  void showReport();
  void showHelp(const HelpTopic& topic);

  WindowSet& windows_;
};

}  // namespace korvel
