#include "app/navigation.h"

#include <algorithm>
#include <array>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/window_set.h"
#include "feiteng/feiteng_window.h"
#include "nazi/nazi_window.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_topics.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "tortoise/tortoise_window.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_window.h"

namespace korvel {

Navigation::Navigation(WindowSet& windows) : windows_(windows) {
  connectMainWindow();
  connectZiwuWindow();
  connectTortoiseWindow();
  connectNaziWindow();
  connectFeitengWindow();
  connectTables();
  connectPlanner();
}

// The main window gives way to the window it opens; «OK» and the methods' «Назад» bring
// it back with a new moment.
void Navigation::connectMainWindow() {
  MainWindow* main = windows_.main;
  on(main, &MainWindow::ziwuRequested, [this] { openInsteadOfMainWindow(windows_.ziwu); });
  on(main, &MainWindow::tortoiseRequested, [this] { openInsteadOfMainWindow(windows_.tortoise); });
  on(main, &MainWindow::naziRequested, [this] { openInsteadOfMainWindow(windows_.nazi); });
  on(main, &MainWindow::feitengRequested, [this] { openInsteadOfMainWindow(windows_.feiteng); });
  on(main, &MainWindow::aboutRequested, [this] { openInsteadOfMainWindow(windows_.about); });
  on(windows_.about, &AboutBox::backRequested, [this] { goBackToMainWindow(windows_.about); });
}

// The five shu table replaces the Ziwu window; the report and the help open beside it.
void Navigation::connectZiwuWindow() {
  ZiwuWindow* ziwu = windows_.ziwu;
  on(ziwu, &ZiwuWindow::backRequested, [this] { goBackToMainWindow(windows_.ziwu); });
  on(ziwu, &ZiwuWindow::fiveShuTableRequested, [this] { showTableInsteadOf(windows_.ziwu, windows_.fiveShu); });
  on(ziwu, &ZiwuWindow::reportRequested, [this] { showReport(); });
  on(ziwu, &ZiwuWindow::helpRequested, [this] { showHelp(kZiwuHelp); });
  // An open report follows the switch at once.
  on(ziwu, &ZiwuWindow::fillChanged, [this] {
    if (windows_.report->isVisible()) windows_.report->showReport();
  });
  on(windows_.report, &ReportWindow::backRequested, [this] {
    windows_.report->hide();
    ShowOrRaise(windows_.ziwu);
  });
}

// The eight vessels table replaces the tortoise window; the help opens beside it.
void Navigation::connectTortoiseWindow() {
  TortoiseWindow* tortoise = windows_.tortoise;
  on(tortoise, &TortoiseWindow::backRequested, [this] { goBackToMainWindow(windows_.tortoise); });
  on(tortoise, &TortoiseWindow::eightVesselsTableRequested,
     [this] { showTableInsteadOf(windows_.tortoise, windows_.eightVessels); });
  on(tortoise, &TortoiseWindow::helpRequested, [this] { showHelp(kTortoiseHelp); });
}

// The method windows without tables of their own open only their help beside them.
void Navigation::connectNaziWindow() {
  NaziWindow* nazi = windows_.nazi;
  on(nazi, &NaziWindow::backRequested, [this] { goBackToMainWindow(windows_.nazi); });
  on(nazi, &NaziWindow::helpRequested, [this] { showHelp(kNaziHelp); });
}

void Navigation::connectFeitengWindow() {
  FeitengWindow* feiteng = windows_.feiteng;
  on(feiteng, &FeitengWindow::backRequested, [this] { goBackToMainWindow(windows_.feiteng); });
  on(feiteng, &FeitengWindow::helpRequested, [this] { showHelp(kFeitengHelp); });
}

// Both tables open the one point card and their own help topic, and return to the
// method they belong to.
void Navigation::connectTables() {
  const auto showCard = [this](const QString& key) { windows_.pointCard->showPoint(key); };
  FiveShuWindow* fiveShu = windows_.fiveShu;
  on(fiveShu, &FiveShuWindow::pointRequested, showCard);
  on(fiveShu, &FiveShuWindow::helpRequested, [this] { showHelp(kFiveShuHelp); });
  on(fiveShu, &FiveShuWindow::backRequested, [this] { goBackToMethodWindow(windows_.fiveShu, windows_.ziwu); });
  EightVesselsWindow* vessels = windows_.eightVessels;
  on(vessels, &EightVesselsWindow::pointRequested, showCard);
  on(vessels, &EightVesselsWindow::helpRequested, [this] { showHelp(kEightVesselsHelp); });
  on(vessels, &EightVesselsWindow::backRequested,
     [this] { goBackToMethodWindow(windows_.eightVessels, windows_.tortoise); });
}

// The planner opens instead of the main window, or beside the card for the card's point.
void Navigation::connectPlanner() {
  on(windows_.main, &MainWindow::plannerRequested, [this] { openInsteadOfMainWindow(windows_.planner); });
  on(windows_.pointCard, &PointCard::whenOpenRequested, [this](const QString& key) { showPlanner(key); });
  on(windows_.planner, &PlannerWindow::helpRequested, [this] { showHelp(kPlannerHelp); });
  on(windows_.planner, &PlannerWindow::backRequested, [this] { closePlanner(); });
  // An open report follows the planner's switch of the closed hours as it follows the Ziwu window's.
  on(windows_.planner, &PlannerWindow::readingsChanged, [this] {
    if (windows_.report->isVisible()) windows_.report->showReport();
  });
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

// The help window, if open, stays open.
void Navigation::showTableInsteadOf(QWidget* method, QWidget* table) {
  method->hide();
  ShowOrRaise(table);
}

// «Назад» of a table also closes the point card and the help window; the method window
// refreshes itself on showing.
void Navigation::goBackToMethodWindow(QWidget* table, QWidget* method) {
  table->hide();
  if (windows_.pointCard->isVisible()) windows_.pointCard->hide();
  if (windows_.help->isVisible()) windows_.help->hide();
  ShowOrRaise(method);
}

// The report opens beside the Ziwu window.
void Navigation::showReport() {
  ShowOrRaise(windows_.report);
  windows_.report->showReport();
}

// Shown first, so that its refresh sets today's date, then given the point.
void Navigation::showPlanner(const QString& key) {
  ShowOrRaise(windows_.planner);
  windows_.planner->showPoint(key);
}

// «Назад» of the planner also closes the help window. Opened from a card, it leaves the
// card's table open; opened from the main window, it brings the main window back, so
// the program is never left without a window.
void Navigation::closePlanner() {
  windows_.planner->hide();
  if (windows_.help->isVisible()) windows_.help->hide();
  const std::array<QWidget*, 8> others{windows_.main,    windows_.about,     windows_.tortoise,     windows_.ziwu,
                                       windows_.fiveShu, windows_.pointCard, windows_.eightVessels, windows_.report};
  if (std::none_of(others.begin(), others.end(), [](const QWidget* w) { return w->isVisible(); }))
    ShowOrRaise(windows_.main);
}

void Navigation::showHelp(const HelpTopic& topic) {
  ShowOrRaise(windows_.help);
  windows_.help->showTopic(topic);
}

}  // namespace korvel
