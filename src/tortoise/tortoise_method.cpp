#include "tortoise/tortoise_method.h"

namespace korvel {
namespace {

// The classical numbers of the signs, indexed by stem 1..10 and branch 1..12 (element 0 unused).
constexpr std::array<int, 11> kDayStemNumbers{0, 10, 9, 7, 8, 7, 10, 9, 7, 8, 7};
constexpr std::array<int, 11> kHourStemNumbers{0, 9, 8, 7, 6, 5, 9, 8, 7, 6, 5};
constexpr std::array<int, 13> kDayBranchNumbers{0, 7, 10, 8, 8, 10, 7, 7, 10, 9, 9, 10, 7};
constexpr std::array<int, 13> kHourBranchNumbers{0, 9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5, 4};

static_assert([] {
  for (int i = 0; i < 9; ++i) {
    const ConfluentPoint& point = kConfluentPoints[static_cast<std::size_t>(i)];
    if (point.number != i + 1 || !OpensVessel(point.key) || !IsTrigram(point.trigram)) return false;
    // The window shows the point's card as the catalogue of confluent points gives it.
    if (point.descriptionId != ConfluentCardId(point.key) || point.label != FindPoint(point.key)->russianName)
      return false;
  }
  return true;
}());

// Odd-branch days are yang and divide by 9, even ones are yin and divide by 6.
constexpr bool IsYangDay(Branch dayBranch) { return dayBranch % 2 == 1; }
constexpr int Divisor(Branch dayBranch) { return IsYangDay(dayBranch) ? 9 : 6; }

// The 5 lodged with Гэнь opens Гэнь's point, Нэй-гуань, and keeps its own number.
constexpr ConfluentPoint kFiveLodgedWithGen = [] {
  ConfluentPoint point = kConfluentPoints[7];
  point.number = 5;
  return point;
}();

static_assert(kFiveLodgedWithGen.trigram == "T_GEN" && kFiveLodgedWithGen.key == "NeiGuan");

constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

int DayStemNumber(Stem stem) { return kDayStemNumbers[At(stem)]; }
int HourStemNumber(Stem stem) { return kHourStemNumbers[At(stem)]; }
int DayBranchNumber(Branch branch) { return kDayBranchNumbers[At(branch)]; }
int HourBranchNumber(Branch branch) { return kHourBranchNumbers[At(branch)]; }

int TortoiseRemainder(const DoubleHourSigns& s) {
  const int sum = DayStemNumber(s.dayStem) + DayBranchNumber(s.dayBranch) + HourStemNumber(s.hourStem) +
                  HourBranchNumber(s.hourBranch);
  return sum % Divisor(s.dayBranch);
}

const ConfluentPoint& OpenConfluentPoint(int remainder, Branch dayBranch, TortoiseFive five) {
  if (remainder == 5 && five == TortoiseFive::YinYang && !IsYangDay(dayBranch)) return kFiveLodgedWithGen;
  const int number = remainder == 0 ? Divisor(dayBranch) : remainder;
  return kConfluentPoints[At(number - 1)];
}

const ConfluentPoint& ConfluentPointAfter(const DoubleHourSigns& signs, int k, TortoiseFive five) {
  const DoubleHourSigns then = SignsAfter(signs, k);
  return OpenConfluentPoint(TortoiseRemainder(then), then.dayBranch, five);
}

Outlook TortoiseOutlook(const DoubleHourSigns& signs, TortoiseFive five) {
  Outlook outlook;
  for (int k = 1; k <= kOutlookRows; ++k) {
    const ConfluentPoint& open = ConfluentPointAfter(signs, k, five);
    outlook[static_cast<std::size_t>(k - 1)] = {.time = DoubleHourLabel(BranchAfter(signs.hourBranch, k)),
                                                .point = std::string(PointName(*FindPoint(open.key))),
                                                .key = open.key};
  }
  return outlook;
}

}  // namespace korvel
