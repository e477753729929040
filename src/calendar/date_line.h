#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/moment.h"

namespace korvel {

/// The main window's date line: "5 января 2004 года   9:05" — genitive month, three
/// spaces before the time, the hour without a leading zero and the minute with two digits;
/// in the English edition "5 January 2004   9:05", the same whatever the system's language.
std::string TodayText(int day, int month, int year, int hour, int minute);

/// The date of that line alone, "5 января 2004 года" or "5 January 2004".
std::string DateInWords(int day, int month, int year);

/// The main window's whole date line: the clock's date and time, then, when the signs
/// follow the sun, "   солнечное время 13:07" ("   solar time 13:07") in the same form.
std::string DateLine(const Moment& clock, const std::optional<Moment>& solar);

/// The same for a narrow column: the solar time, when there is one, on a line of its own.
std::string DateLines(const Moment& clock, const std::optional<Moment>& solar);

/// Why the program refuses a year, or nothing for a year of kFirstYear..kLastYear: the
/// Russian source, shown as DateGuardText gives it.
std::optional<std::string_view> DateGuardMessage(int year);

/// The same in the run's edition, as the user is told it.
std::optional<QString> DateGuardText(int year);

}  // namespace korvel
