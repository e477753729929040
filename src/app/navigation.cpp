#include "app/navigation.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/window_set.h"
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
  connectTables();
}

// The main window gives way to the window it opens; «OK» and the methods' «Назад» bring
// it back with a new moment.
void Navigation::connectMainWindow() {
  MainWindow* main = windows_.main;
  QObject::connect(main, &MainWindow::ziwuRequested, main, [this] { openInsteadOfMainWindow(windows_.ziwu); });
  QObject::connect(main, &MainWindow::tortoiseRequested, main, [this] { openInsteadOfMainWindow(windows_.tortoise); });
  QObject::connect(main, &MainWindow::aboutRequested, main, [this] { openInsteadOfMainWindow(windows_.about); });
  QObject::connect(windows_.about, &AboutBox::backRequested, main, [this] { goBackToMainWindow(windows_.about); });
}

// The five shu table replaces the Ziwu window; the report and the help open beside it.
void Navigation::connectZiwuWindow() {
  ZiwuWindow* ziwu = windows_.ziwu;
  QObject::connect(ziwu, &ZiwuWindow::backRequested, ziwu, [this] { goBackToMainWindow(windows_.ziwu); });
  QObject::connect(ziwu, &ZiwuWindow::fiveShuTableRequested, ziwu,
                   [this] { showTableInsteadOf(windows_.ziwu, windows_.fiveShu); });
  QObject::connect(ziwu, &ZiwuWindow::reportRequested, ziwu, [this] { showReport(); });
  QObject::connect(ziwu, &ZiwuWindow::helpRequested, ziwu, [this] { showHelp(kZiwuHelp); });
  QObject::connect(windows_.report, &ReportWindow::backRequested, ziwu, [this] {
    windows_.report->hide();
    ShowOrRaise(windows_.ziwu);
  });
}

// The eight vessels table replaces the tortoise window; the help opens beside it.
void Navigation::connectTortoiseWindow() {
  TortoiseWindow* tortoise = windows_.tortoise;
  QObject::connect(tortoise, &TortoiseWindow::backRequested, tortoise,
                   [this] { goBackToMainWindow(windows_.tortoise); });
  QObject::connect(tortoise, &TortoiseWindow::eightVesselsTableRequested, tortoise,
                   [this] { showTableInsteadOf(windows_.tortoise, windows_.eightVessels); });
  QObject::connect(tortoise, &TortoiseWindow::helpRequested, tortoise, [this] { showHelp(kTortoiseHelp); });
}

// Both tables open the one point card and their own help topic, and return to the
// method they belong to.
void Navigation::connectTables() {
  FiveShuWindow* fiveShu = windows_.fiveShu;
  QObject::connect(fiveShu, &FiveShuWindow::pointRequested, windows_.pointCard, &PointCard::showPoint);
  QObject::connect(fiveShu, &FiveShuWindow::helpRequested, fiveShu, [this] { showHelp(kFiveShuHelp); });
  QObject::connect(fiveShu, &FiveShuWindow::backRequested, fiveShu,
                   [this] { goBackToMethodWindow(windows_.fiveShu, windows_.ziwu); });
  EightVesselsWindow* vessels = windows_.eightVessels;
  QObject::connect(vessels, &EightVesselsWindow::pointRequested, windows_.pointCard, &PointCard::showPoint);
  QObject::connect(vessels, &EightVesselsWindow::helpRequested, vessels, [this] { showHelp(kEightVesselsHelp); });
  QObject::connect(vessels, &EightVesselsWindow::backRequested, vessels,
                   [this] { goBackToMethodWindow(windows_.eightVessels, windows_.tortoise); });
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

void Navigation::showHelp(const HelpTopic& topic) {
  ShowOrRaise(windows_.help);
  windows_.help->showTopic(topic);
}

}  // namespace korvel
