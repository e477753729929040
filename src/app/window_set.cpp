#include "app/window_set.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/method_registry.h"
#include "app/settings_window.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "widgets/method_window.h"

namespace korvel {

MethodWindow* WindowSet::method(std::string_view key) const {
  const std::span<const MethodEntry> entries = Methods();
  for (std::size_t i = 0; i < entries.size() && i < methods.size(); ++i)
    if (entries[i].key == key) return methods[i];
  return nullptr;
}

std::vector<QWidget*> WindowSet::all() const {
  std::vector<QWidget*> windows{main, about};
  windows.insert(windows.end(), methods.begin(), methods.end());
  windows.insert(windows.end(), {fiveShu, pointCard, eightVessels, report, help, planner, settings});
  return windows;
}

}  // namespace korvel
