#pragma once

namespace korvel {

class MainWindow;
class AboutBox;
class TortoiseWindow;
class ZiwuWindow;
class FiveShuWindow;
class PointCard;
class EightVesselsWindow;
class ReportWindow;
class HelpWindow;
class NaziWindow;
class FeitengWindow;
class PlannerWindow;
class SettingsWindow;

/// The windows, each created once at start-up in this order and kept until the end.
struct WindowSet {
  MainWindow* main = nullptr;
  AboutBox* about = nullptr;
  TortoiseWindow* tortoise = nullptr;
  ZiwuWindow* ziwu = nullptr;
  FiveShuWindow* fiveShu = nullptr;
  PointCard* pointCard = nullptr;
  EightVesselsWindow* eightVessels = nullptr;
  ReportWindow* report = nullptr;
  HelpWindow* help = nullptr;
  NaziWindow* nazi = nullptr;
  FeitengWindow* feiteng = nullptr;
  PlannerWindow* planner = nullptr;
  SettingsWindow* settings = nullptr;
};

}  // namespace korvel
