#include "calendar/day_hour_signs.h"

#include <array>
#include <cstdint>

namespace korvel {
namespace {

// The sixty-day cycle of stems and branches has run unbroken for millennia, so one count
// of days from a known day gives every date: 1 January 2000 was the day of stem 5 and
// branch 7 (Wu-Wu).
constexpr std::int64_t kAnchorDay = DayNumber(2000, 1, 1);
constexpr Stem kAnchorStem = 5;
constexpr Branch kAnchorBranch = 7;

// Indexed by day stem 1..10 (element 0 unused): stems 1 and 6 start with 1, 2 and 7 with 3, …
constexpr std::array<Stem, 11> kZiStart{0, 1, 3, 5, 7, 9, 1, 3, 5, 7, 9};

// Sexagenary days from the anchor day to the moment's. The sexagenary day begins at 23:00,
// so from then on the moment already belongs to the next one.
int DaysFromAnchor(const Moment& m) {
  const int days = static_cast<int>(DayNumber(m.year, m.month, m.day) - kAnchorDay);
  return m.hour == 23 ? days + 1 : days;
}

// The sign `days` steps on from `first` in a cycle of n signs numbered 1..n; days may be negative.
int StepOn(int first, int days, int n) {
  const int r = (first - 1 + days) % n;
  return (r < 0 ? r + n : r) + 1;
}

}  // namespace

Stem ZiStartStem(Stem dayStem) { return kZiStart[static_cast<std::size_t>(dayStem)]; }

Stem DayStem(const Moment& m) { return StepOn(kAnchorStem, DaysFromAnchor(m), kStemCount); }

Branch DayBranch(const Moment& m) { return StepOn(kAnchorBranch, DaysFromAnchor(m), kBranchCount); }

Branch HourBranch(const Moment& m) { return BranchOfHour(m.hour); }

Stem HourStem(const Moment& m) {
  const Stem start = ZiStartStem(DayStem(m));
  return (start - 1 + HourBranch(m) - 1) % kStemCount + 1;
}

DoubleHourSigns SignsOf(const Moment& moment) {
  return {DayStem(moment), DayBranch(moment), HourStem(moment), HourBranch(moment)};
}

DoubleHourSigns SignsAfter(const DoubleHourSigns& s, int k) {
  DoubleHourSigns shifted{s.dayStem, s.dayBranch, (s.hourStem - 1 + k) % kStemCount + 1, BranchAfter(s.hourBranch, k)};
  if (s.hourBranch + k > kBranchCount) {
    shifted.dayStem = s.dayStem % kStemCount + 1;
    shifted.dayBranch = s.dayBranch % kBranchCount + 1;
  }
  return shifted;
}

}  // namespace korvel
