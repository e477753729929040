#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// The main window's date line: "5 января 2004 года   9:5" — no padding, genitive month,
/// three spaces before the time.
std::string TodayText(int day, int month, int year, int hour, int minute);

/// Why the program refuses a year, or nothing for a year of 2000..2010.
std::optional<std::string_view> DateGuardMessage(int year);

}  // namespace korvel
