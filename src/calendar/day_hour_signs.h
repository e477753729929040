#pragma once

#include "calendar/moment.h"
#include "calendar/stems_branches.h"

namespace korvel {

/// The years the year table covers; the program refuses to compute any other.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2010;

/// The stem of double-hour 1 of a day with the given stem.
Stem ZiStartStem(Stem dayStem);

// The four signs of a moment of 2000..2010. From 23:00 the day signs are already
// those of the next calendar day, as the sexagenary day begins at 23:00.
Stem DayStem(const Moment& m);
Branch DayBranch(const Moment& m);
Stem HourStem(const Moment& m);
Branch HourBranch(const Moment& m);

}  // namespace korvel
