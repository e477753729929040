#pragma once
// What the user chooses and the program remembers from one run to the next: the place
// whose sun counts the double-hours, how the Ziwu table fills its closed hours, what the
// tortoise's remainder 5 opens, and the planner's last query. UserSettings is the plain
// value; settings_text.h checks, reads and writes the INI text; SettingsStorage reads
// and writes the system's store (an INI file on Linux, the registry on Windows), and
// KeptSettings holds the run's settings and decides when they are written. No widgets.

#include <QString>
#include <optional>

#include "planner/planner_fields.h"
#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_fill.h"

namespace korvel {

struct UserSettings {
  std::optional<double> longitude;  ///< degrees east: solar time there; the clock's time without
  QString place;                    ///< the chosen place's name, for display; empty for a typed longitude
  ZiwuFill ziwuFill = ZiwuFill::None;
  TortoiseFive tortoiseFive = TortoiseFive::ZhaoHai;
  PlannerFields planner;
  QString language;  ///< "ru" or "en": the edition the program starts in; empty: the system's language decides
  bool operator==(const UserSettings&) const = default;
};

}  // namespace korvel
