#pragma once

#include <QWidget>
#include <string_view>
#include <vector>

namespace korvel {

class MainWindow;
class AboutBox;
class MethodWindow;
class FiveShuWindow;
class PointCard;
class EightVesselsWindow;
class FixedDialog;
class HelpWindow;
class PlannerWindow;
class SettingsWindow;

/// The windows, each created once at start-up and kept until the end: the main window
/// and the about box, the method windows in the order of the registry of methods, then
/// the tables, the card, the report, the help, the planner and «Настройки».
struct WindowSet {
  MainWindow* main = nullptr;
  AboutBox* about = nullptr;
  std::vector<MethodWindow*> methods;  ///< one for each entry of Methods(), in its order
  FiveShuWindow* fiveShu = nullptr;
  PointCard* pointCard = nullptr;
  EightVesselsWindow* eightVessels = nullptr;
  FixedDialog* report = nullptr;  ///< the report of the days ahead, which a method gives
  HelpWindow* help = nullptr;
  PlannerWindow* planner = nullptr;
  SettingsWindow* settings = nullptr;

  /// The window of the method with that key.
  MethodWindow* method(std::string_view key) const;
  /// Every window, in the order they are created.
  std::vector<QWidget*> all() const;
};

}  // namespace korvel
