#pragma once
// Every window as a user opens it from the main window, and two moments that show them
// at their fullest and at their emptiest, for the tests that go through all windows.

#include <QStringList>
#include <vector>

#include "calendar/moment.h"

namespace korvel::testing {

/// A double-hour with an open point in every method, and one in which the Ziwu table has none.
inline constexpr Moment kPointOpen{2004, 2, 29, 23, 15, 0};
inline constexpr Moment kNoPoint{2005, 6, 15, 16, 0, 0};

/// A window by its tour name, and the "window/button" clicks that open it.
struct Way {
  const char* window;
  QStringList clicks;
};

/// Each window once.
inline const std::vector<Way>& EveryWindow() {
  static const std::vector<Way> kWays{
      {"main", {}},
      {"about", {"main/aboutButton"}},
      {"ziwu", {"main/ziwuButton"}},
      {"nazi", {"main/naziButton"}},
      {"tortoise", {"main/tortoiseButton"}},
      {"feiteng", {"main/feitengButton"}},
      {"fiveShu", {"main/ziwuButton", "ziwu/fiveShuButton"}},
      {"pointCard", {"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"}},
      {"eightVessels", {"main/tortoiseButton", "tortoise/eightVesselsButton"}},
      {"report", {"main/ziwuButton", "ziwu/reportButton"}},
      {"help", {"main/ziwuButton", "ziwu/helpButton"}},
      {"planner", {"main/plannerButton"}},
      {"settings", {"main/settingsButton"}},
  };
  return kWays;
}

/// The help window with each of its other texts: those of the methods, the tables and the planner.
inline const std::vector<Way>& EveryOtherHelp() {
  static const std::vector<Way> kWays{
      {"help", {"main/naziButton", "nazi/helpButton"}},
      {"help", {"main/tortoiseButton", "tortoise/helpButton"}},
      {"help", {"main/feitengButton", "feiteng/helpButton"}},
      {"help", {"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/helpButton"}},
      {"help", {"main/tortoiseButton", "tortoise/eightVesselsButton", "eightVessels/helpButton"}},
      {"help", {"main/plannerButton", "planner/helpButton"}},
  };
  return kWays;
}

}  // namespace korvel::testing
