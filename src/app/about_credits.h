#pragma once

#include <string_view>

namespace korvel {

// The about box's credit lines, in the order they are shown: who made it, where from,
// and how to reach them. The program is made by its project team, not by one person.
struct AboutCredits {
  std::string_view author;
  std::string_view place;
  std::string_view contact;
};

inline constexpr AboutCredits kAboutCredits{
    "команда проекта «Ломеран»",
    "по классическим источникам",
    "замечания — в файле README",
};

}  // namespace korvel
