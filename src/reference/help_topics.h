#pragma once

#include <array>
#include <string_view>

namespace korvel {

/// One text of the help window: its title and the data file that holds it.
struct HelpTopic {
  std::string_view title;
  std::string_view file;
};

// The topics of the reference windows and the planner; each method names its own in the
// registry of methods.
inline constexpr HelpTopic kFiveShuHelp{"Пять шу-точек", "Wushu.dat"};
inline constexpr HelpTopic kEightVesselsHelp{"Восемь точек слияния с восемью сосудами", "Bamai.dat"};
inline constexpr HelpTopic kPlannerHelp{"Когда открыта точка", "Planner.dat"};

/// These topics, which the data check reads with the methods' own.
inline constexpr std::array<const HelpTopic*, 3> kHelpTopics{&kFiveShuHelp, &kEightVesselsHelp, &kPlannerHelp};

}  // namespace korvel
