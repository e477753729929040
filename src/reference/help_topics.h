#pragma once

#include <array>
#include <string_view>

namespace korvel {

/// One text of the help window: its title and the data file that holds it.
struct HelpTopic {
  std::string_view title;
  std::string_view file;
};

// The Ziwu topic writes "Цзы-У" with a capital У, unlike the Ziwu window's caption.
inline constexpr HelpTopic kZiwuHelp{"Метод выливания и вливания Цзы-У по «небесным стволам»", "Ziwu.dat"};
inline constexpr HelpTopic kTortoiseHelp{"Восемь методов Священной черепахи", "Linggui.dat"};
inline constexpr HelpTopic kFiveShuHelp{"Пять шу-точек", "Wushu.dat"};
inline constexpr HelpTopic kEightVesselsHelp{"Восемь точек слияния с восемью сосудами", "Bamai.dat"};
inline constexpr HelpTopic kNaziHelp{"Метод выливания и вливания Цзы-У по «земным ветвям»", "Nazi.dat"};
inline constexpr HelpTopic kFeitengHelp{"Восемь методов Фэй-тэн", "Feiteng.dat"};
inline constexpr HelpTopic kPlannerHelp{"Когда открыта точка", "Planner.dat"};

/// Every topic the help window may be asked to show, which the data check reads.
inline constexpr std::array<const HelpTopic*, 7> kHelpTopics{
    &kZiwuHelp, &kTortoiseHelp, &kFiveShuHelp, &kEightVesselsHelp, &kNaziHelp, &kFeitengHelp, &kPlannerHelp};

}  // namespace korvel
