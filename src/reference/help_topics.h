#pragma once

#include <QtGlobal>
#include <array>
#include <string>
#include <string_view>

namespace korvel {

/// One text of the help window: its title and the data file that holds it.
struct HelpTopic {
  std::string_view title;  ///< translated in the context "korvel::HelpTopic"
  std::string_view file;   ///< the Russian text; the English one lies beside it (EnglishHelpFile)
};

/// The English text of a topic's file: "Wushu.en.dat" beside "Wushu.dat".
inline std::string EnglishHelpFile(std::string_view file) {
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) return std::string(file) + ".en";
  return std::string(file.substr(0, dot)) + ".en" + std::string(file.substr(dot));
}

/// The file of a topic in the edition of the run, as the data check reads it; the help
/// window shows the Russian one in the English edition too where the English is missing.
std::string HelpFileIn(const HelpTopic& topic);

// The topics of the reference windows and the planner; each method names its own in the
// registry of methods.
inline constexpr HelpTopic kFiveShuHelp{QT_TRANSLATE_NOOP("korvel::HelpTopic", "Пять шу-точек"), "Wushu.dat"};
inline constexpr HelpTopic kEightVesselsHelp{
    QT_TRANSLATE_NOOP("korvel::HelpTopic", "Восемь точек слияния с восемью сосудами"), "Bamai.dat"};
inline constexpr HelpTopic kPlannerHelp{QT_TRANSLATE_NOOP("korvel::HelpTopic", "Когда открыта точка"), "Planner.dat"};

/// These topics, which the data check reads with the methods' own.
inline constexpr std::array<const HelpTopic*, 3> kHelpTopics{&kFiveShuHelp, &kEightVesselsHelp, &kPlannerHelp};

}  // namespace korvel
