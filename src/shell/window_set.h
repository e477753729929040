#pragma once

namespace korvel {

class TMainForm;
class TAboutBox;
class TLingGui;
class TZiWu;
class TWuShu;
class TPoint;
class TBaMai;
class TReportDays;
class THelpText;

/// The nine windows, each created once at start-up in this order and kept until the end.
/// Windows navigate to one another through it instead of knowing each other's owners.
struct WindowSet {
  TMainForm* MainForm = nullptr;
  TAboutBox* AboutBox = nullptr;
  TLingGui* LingGui = nullptr;
  TZiWu* ZiWu = nullptr;
  TWuShu* WuShu = nullptr;
  TPoint* Point = nullptr;
  TBaMai* BaMai = nullptr;
  TReportDays* ReportDays = nullptr;
  THelpText* HelpText = nullptr;
};

}  // namespace korvel
