#include "tortoise/linggui.h"

#include "calendar/day_hour_signs.h"

namespace korvel {
namespace {

// The classical numbers of the signs, indexed by stem 1..10 and branch 1..12 (element 0 unused).
constexpr std::array<int, 11> kDayGanNumbers{0, 10, 9, 7, 8, 7, 10, 9, 7, 8, 7};
constexpr std::array<int, 11> kHourGanNumbers{0, 9, 8, 7, 6, 5, 9, 8, 7, 6, 5};
constexpr std::array<int, 13> kDayZhiNumbers{0, 7, 10, 8, 8, 10, 7, 7, 10, 9, 9, 10, 7};
constexpr std::array<int, 13> kHourZhiNumbers{0, 9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5, 4};

static_assert([] {
  for (int i = 0; i < 9; ++i)
    if (kConfluentPoints[static_cast<std::size_t>(i)].number != i + 1) return false;
  return true;
}());

// Odd-branch days divide by 9, even ones by 6.
constexpr int Divisor(Branch dayZhi) { return dayZhi % 2 == 1 ? 9 : 6; }

constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

int DayGanNumber(Stem stem) { return kDayGanNumbers[At(stem)]; }
int HourGanNumber(Stem stem) { return kHourGanNumbers[At(stem)]; }
int DayZhiNumber(Branch branch) { return kDayZhiNumbers[At(branch)]; }
int HourZhiNumber(Branch branch) { return kHourZhiNumbers[At(branch)]; }

DayHourGanZhi GanZhiOf(const Moment& moment) {
  return {DayStem(moment), DayBranch(moment), HourStem(moment), HourBranch(moment)};
}

int LingGuiRemainder(const DayHourGanZhi& s) {
  const int sum = DayGanNumber(s.dayGan) + DayZhiNumber(s.dayZhi) + HourGanNumber(s.hourGan) + HourZhiNumber(s.hourZhi);
  return sum % Divisor(s.dayZhi);
}

const ConfluentPoint& LingGuiPoint(int remainder, Branch dayZhi) {
  const int number = remainder == 0 ? Divisor(dayZhi) : remainder;
  return kConfluentPoints[At(number - 1)];
}

DayHourGanZhi ShiftGanZhi(const DayHourGanZhi& s, int k) {
  DayHourGanZhi shifted{s.dayGan, s.dayZhi, (s.hourGan - 1 + k) % kStemCount + 1, BranchAfter(s.hourZhi, k)};
  if (s.hourZhi + k > kBranchCount) {
    shifted.dayGan = s.dayGan % kStemCount + 1;
    shifted.dayZhi = s.dayZhi % kBranchCount + 1;
  }
  return shifted;
}

const ConfluentPoint& LingGuiPointAfter(const DayHourGanZhi& signs, int k) {
  const DayHourGanZhi then = ShiftGanZhi(signs, k);
  return LingGuiPoint(LingGuiRemainder(then), then.dayZhi);
}

}  // namespace korvel
