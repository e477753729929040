#pragma once

#include <QtGlobal>
#include <string_view>

#include "calendar/moment.h"
#include "calendar/stems_branches.h"

namespace korvel {

/// The years the program computes for, refusing any other: 1901..2099, the span in which
/// every fourth year is a leap year. The sign functions themselves hold for any Gregorian
/// date, as they must for the day after the range (23:00 on its last day belongs to it).
constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2099;

/// The line under a table of days that the end of the years has cut short; shown as
/// QCoreApplication::translate("korvel::DayHourSigns", kLastYearNote.data()).
inline constexpr std::string_view kLastYearNote =
    QT_TRANSLATE_NOOP("korvel::DayHourSigns", "Расчет действует до 31.12.2099 года");

/// The stem of double-hour 1 of a day with the given stem.
Stem ZiStartStem(Stem dayStem);

// The four signs of a moment. From 23:00 the day signs are already those of the next
// calendar day, as the sexagenary day begins at 23:00: so 23:00 on the last day of the
// range gives the signs of the day after it.
Stem DayStem(const Moment& m);
Branch DayBranch(const Moment& m);
Stem HourStem(const Moment& m);
Branch HourBranch(const Moment& m);

/// The four signs of one double-hour, which every method reads its opening from.
struct DoubleHourSigns {
  Stem dayStem = 1;
  Branch dayBranch = 1;
  Stem hourStem = 1;
  Branch hourBranch = 1;  ///< also numbers the double-hour, 1 being 23:00—1:00

  friend bool operator==(const DoubleHourSigns&, const DoubleHourSigns&) = default;
};

/// The signs of a moment's double-hour.
DoubleHourSigns SignsOf(const Moment& moment);

/// The signs of the k-th double-hour after the given one, k = 1..7; passing 21:00—23:00
/// moves the day on by one.
DoubleHourSigns SignsAfter(const DoubleHourSigns& signs, int k);

}  // namespace korvel
