#include "calendar/day_hour_signs.h"

#include <array>

namespace korvel {
namespace {

struct YearRow {
  int year;
  bool leap;
  Stem dayStemBase;      ///< stem of 1 January
  Branch dayBranchBase;  ///< branch of 1 January
};

// Leap years are listed rather than computed: the table is the calendar.
constexpr std::array<YearRow, 11> kYears{{
    {2000, true, 5, 7},
    {2001, false, 1, 1},
    {2002, false, 6, 6},
    {2003, false, 1, 11},
    {2004, true, 6, 4},
    {2005, false, 2, 10},
    {2006, false, 7, 3},
    {2007, false, 2, 8},
    {2008, true, 7, 1},
    {2009, false, 3, 7},
    {2010, false, 8, 12},
}};

struct MonthRow {
  int month;
  int stemLeap, stemCommon;
  int branchLeap, branchCommon;
};

// Added to the year base and the day of the month; they carry on the count of days
// from 1 January, taken modulo 10 and 12.
constexpr std::array<MonthRow, 12> kMonths{{
    {1, -1, -1, -1, -1},
    {2, 0, 0, 6, 6},
    {3, -1, -2, 11, 10},
    {4, 0, -1, 6, 5},
    {5, 0, -1, 0, -1},
    {6, 1, 0, 7, 6},
    {7, 1, 0, 1, 0},
    {8, 2, 1, 8, 7},
    {9, 3, 2, 3, 2},
    {10, 3, 2, 9, 8},
    {11, 4, 3, 4, 3},
    {12, 4, 3, 10, 9},
}};

// Indexed by day stem 1..10 (element 0 unused): stems 1 and 6 start with 1, 2 and 7 with 3, …
constexpr std::array<Stem, 11> kZiStart{0, 1, 3, 5, 7, 9, 1, 3, 5, 7, 9};

static_assert([] {
  for (std::size_t i = 0; i < kYears.size(); ++i)
    if (kYears[i].year != kFirstYear + static_cast<int>(i)) return false;
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (kMonths[i].month != static_cast<int>(i) + 1) return false;
  return true;
}());

const YearRow& YearOf(const Moment& m) { return kYears[static_cast<std::size_t>(m.year - kFirstYear)]; }
const MonthRow& MonthOf(const Moment& m) { return kMonths[static_cast<std::size_t>(m.month - 1)]; }

// R modulo n, with 0 read as n: the count runs 1..n.
int Wrap(int sum, int n) {
  const int r = sum % n;
  return r == 0 ? n : r;
}

}  // namespace

Stem ZiStartStem(Stem dayStem) { return kZiStart[static_cast<std::size_t>(dayStem)]; }

Stem DayStem(const Moment& m) {
  const YearRow& year = YearOf(m);
  const MonthRow& month = MonthOf(m);
  const Stem stem = Wrap(year.dayStemBase + m.day + (year.leap ? month.stemLeap : month.stemCommon), kStemCount);
  return m.hour == 23 ? stem % kStemCount + 1 : stem;
}

Branch DayBranch(const Moment& m) {
  const YearRow& year = YearOf(m);
  const MonthRow& month = MonthOf(m);
  const Branch branch =
      Wrap(year.dayBranchBase + m.day + (year.leap ? month.branchLeap : month.branchCommon), kBranchCount);
  return m.hour == 23 ? branch % kBranchCount + 1 : branch;
}

Branch HourBranch(const Moment& m) { return BranchOfHour(m.hour); }

Stem HourStem(const Moment& m) {
  const Stem start = ZiStartStem(DayStem(m));
  return (start - 1 + HourBranch(m) - 1) % kStemCount + 1;
}

}  // namespace korvel
