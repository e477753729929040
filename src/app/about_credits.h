#pragma once

#include <string_view>

namespace korvel {

// The about box's credit lines, in the order they are shown: who made it and where
// from; a third line says where remarks go. The program is made by its project team,
// not by one person.
struct AboutCredits {
  std::string_view author;
  std::string_view place;
};

inline constexpr AboutCredits kAboutCredits{
    "команда проекта «Ломеран»",
    "по классическим источникам",
};

// Remarks go to the README; the line ends with the file, by its path where installed.
inline constexpr std::string_view kRemarksLead = "замечания — в файле";
inline constexpr std::string_view kReadmeName = "README";

}  // namespace korvel
