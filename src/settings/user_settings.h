#pragma once
// What the user chooses and the program remembers from one run to the next: the place
// whose sun counts the double-hours, the readings the methods are counted by, the
// planner's last query and the language of the interface. UserSettings is the plain
// value; settings_text.h checks, reads and writes the INI text; SettingsStorage reads
// and writes the system's store (an INI file on Linux, the registry on Windows), and
// KeptSettings holds the run's settings and decides when they are written. No widgets.

#include <QString>
#include <optional>

#include "catalogue/method_reading.h"
#include "planner/planner_fields.h"
#include "text/edition.h"

namespace korvel {

struct UserSettings {
  std::optional<double> longitude;  ///< degrees east: solar time there; the clock's time without
  QString place;                    ///< the chosen place's name, for display; empty for a typed longitude
  ReadingChoices readings{};        ///< the methods' readings, each of its method's list (MethodReading)
  PlannerFields planner;
  /// The edition chosen in «Настройки», for the next start; nothing: none chosen, so the
  /// start follows the system's language.
  std::optional<Edition> language;
  bool operator==(const UserSettings&) const = default;
};

}  // namespace korvel
