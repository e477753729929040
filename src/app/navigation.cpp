#include "app/navigation.h"

#include <algorithm>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/method_registry.h"
#include "app/window_set.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_topics.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "widgets/method_window.h"

namespace korvel {
namespace {

// The windows that show the present, besides the main window: the methods' double-hour,
// the ten-day report's today and the planner's first day.
std::vector<FixedDialog*> WindowsOfThePresent(const WindowSet& windows) {
  std::vector<FixedDialog*> present(windows.methods.begin(), windows.methods.end());
  present.push_back(windows.report);
  present.push_back(windows.planner);
  return present;
}

}  // namespace

Navigation::Navigation(WindowSet& windows) : windows_(windows) {
  connectMainWindow();
  connectMethodWindows();
  connectTables();
  connectPlanner();
}

// The main window gives way to the window it opens; «OK» and the methods' «Назад» bring
// it back with a new moment.
void Navigation::connectMainWindow() {
  MainWindow* main = windows_.main;
  on(main, &MainWindow::methodRequested,
     [this](int method) { openInsteadOfMainWindow(windows_.methods[static_cast<std::size_t>(method)]); });
  on(main, &MainWindow::aboutRequested, [this] { openInsteadOfMainWindow(windows_.about); });
  on(windows_.about, &AboutBox::backRequested, [this] { goBackToMainWindow(windows_.about); });
}

// Every method window opens its help and the card of a point it names beside it, and goes
// back to the main window; what else it opens, its entry connects.
void Navigation::connectMethodWindows() {
  const std::span<const MethodEntry> methods = Methods();
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const MethodEntry& entry = methods[i];
    MethodWindow* window = windows_.methods[i];
    on(window, &MethodWindow::backRequested, [this, window] { goBackToMainWindow(window); });
    on(window, &MethodWindow::helpRequested, [this, &entry, window] { showHelp(entry.help, window); });
    on(window, &MethodWindow::pointRequested, [this](const QString& key) { windows_.pointCard->showPoint(key); });
    if (entry.connectOwnWindows != nullptr) entry.connectOwnWindows(*this, window);
  }
}

// Both tables open the one point card and their own help topic; their «Назад» leads to
// the method they belong to, which its entry connects.
void Navigation::connectTables() {
  const auto showCard = [this](const QString& key, const QWidget* table) {
    ShowBeside(windows_.pointCard, table);
    windows_.pointCard->showPoint(key);
  };
  FiveShuWindow* fiveShu = windows_.fiveShu;
  on(fiveShu, &FiveShuWindow::pointRequested, [showCard, fiveShu](const QString& key) { showCard(key, fiveShu); });
  on(fiveShu, &FiveShuWindow::helpRequested, [this, fiveShu] { showHelp(kFiveShuHelp, fiveShu); });
  EightVesselsWindow* vessels = windows_.eightVessels;
  on(vessels, &EightVesselsWindow::pointRequested, [showCard, vessels](const QString& key) { showCard(key, vessels); });
  on(vessels, &EightVesselsWindow::helpRequested, [this, vessels] { showHelp(kEightVesselsHelp, vessels); });
}

// The planner opens instead of the main window, or beside the card for the card's point.
void Navigation::connectPlanner() {
  on(windows_.main, &MainWindow::plannerRequested, [this] { openInsteadOfMainWindow(windows_.planner); });
  on(windows_.pointCard, &PointCard::whenOpenRequested, [this](const QString& key) { showPlanner(key); });
  on(windows_.planner, &PlannerWindow::helpRequested, [this] { showHelp(kPlannerHelp, windows_.planner); });
  on(windows_.planner, &PlannerWindow::pointRequested,
     [this](const QString& key) { windows_.pointCard->showPoint(key); });
  on(windows_.planner, &PlannerWindow::backRequested, [this] { closePlanner(); });
}

void Navigation::openInsteadOfMainWindow(QWidget* window) {
  windows_.main->hide();
  ShowOrRaise(window);
}

// «Назад» of a method window also closes the help window; the main window takes a new moment.
void Navigation::goBackToMainWindow(QWidget* from) {
  from->hide();
  if (windows_.help->isVisible()) windows_.help->hide();
  ShowOrRaise(windows_.main);
}

void Navigation::showTableInsteadOf(QWidget* method, QWidget* table) {
  method->hide();
  ShowOrRaise(table);
}

void Navigation::goBackToMethodWindow(QWidget* table, QWidget* method) {
  table->hide();
  if (windows_.pointCard->isVisible()) windows_.pointCard->hide();
  if (windows_.help->isVisible()) windows_.help->hide();
  ShowOrRaise(method);
}

// Shown first, so that its refresh sets today's date, then given the point.
void Navigation::showPlanner(const QString& key) {
  ShowBeside(windows_.planner, windows_.pointCard);
  windows_.planner->showPoint(key);
}

// «Назад» of the planner also closes the help window. Opened from a card, it leaves the
// card's table open; opened from the main window, it brings the main window back, so
// the program is never left without a window of its own besides the help.
void Navigation::closePlanner() {
  windows_.planner->hide();
  if (windows_.help->isVisible()) windows_.help->hide();
  const std::vector<QWidget*> others = windows_.all();
  if (std::none_of(others.begin(), others.end(), [](const QWidget* w) { return w->isVisible(); }))
    ShowOrRaise(windows_.main);
}

// A window the user is reading is not shown anew: it changes what the moment changes,
// and its scroll position and focus stay. A year the main window refuses goes no further.
// A picture that is missing is told as at a showing, and the clock goes on.
void Navigation::followClock(const MomentTicker::Tick& tick) {
  ReportErrors([this, &tick] { windows_.main->followClock(tick); });
  if (!tick.newDoubleHour || windows_.main->dateRefused()) return;
  for (FixedDialog* window : WindowsOfThePresent(windows_))
    if (window->isVisible()) ReportErrors([window] { window->followPresent(); });
}

void Navigation::showHelp(const HelpTopic& topic, const QWidget* from) {
  ShowBeside(windows_.help, from);
  windows_.help->showTopic(topic);
}

}  // namespace korvel
