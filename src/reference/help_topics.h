#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace korvel {

/// One text of the help window: its title and the data file that holds it.
struct HelpTopic {
  std::string_view title;  ///< translated in the context "korvel::HelpTopic"
  std::string_view file;   ///< the Russian text; the English one beside it is EnglishHelpFile's
};

// The topics of the reference windows and the planner; each method names its own in the
// registry of methods.
inline constexpr HelpTopic kFiveShuHelp{QT_TRANSLATE_NOOP("korvel::HelpTopic", "Пять шу-точек"), "Wushu.dat"};
inline constexpr HelpTopic kEightVesselsHelp{
    QT_TRANSLATE_NOOP("korvel::HelpTopic", "Восемь точек слияния с восемью сосудами"), "Bamai.dat"};
inline constexpr HelpTopic kPlannerHelp{QT_TRANSLATE_NOOP("korvel::HelpTopic", "Когда открыта точка"), "Planner.dat"};

/// These topics, which the data check reads with the methods' own.
inline constexpr std::array<const HelpTopic*, 3> kHelpTopics{&kFiveShuHelp, &kEightVesselsHelp, &kPlannerHelp};

}  // namespace korvel
