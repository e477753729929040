#include "ziwu/ziwu_fill.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>

#include "catalogue/channels.h"
#include "text/edition.h"
#include "text/translated.h"
#include "ziwu/ziwu_rows.h"

namespace korvel {
namespace {

// The rule's name: the first, fourth, second, fifth and third five shu points, then the
// zeroth, which lies on another channel.
constexpr std::array<FiveShu, 5> kRuleOrder{FiveShu::Well, FiveShu::River, FiveShu::Spring, FiveShu::Sea,
                                            FiveShu::Stream};

constexpr const ziwu::DutyPeriod& PeriodOf(Stem stem) { return ziwu::kDutyPeriods[static_cast<std::size_t>(stem - 1)]; }

// The stem's own channel is the one it is on duty for.
constexpr const Channel& ChannelOfStem(Stem stem) {
  return *std::find_if(kChannels.begin(), kChannels.end(),
                       [&](const Channel& channel) { return channel.text == PeriodOf(stem).duty; });
}

// The classical table opens a stem's well point where the stem's run starts.
constexpr Branch WellBranch(Stem stem) { return (PeriodOf(stem).startCell - 1) % kBranchCount + 1; }

static_assert([] {
  for (Stem stem = 1; stem <= kStemCount; ++stem)
    if (PeriodOf(stem).stem != stem ||
        std::none_of(kChannels.begin(), kChannels.end(),
                     [&](const Channel& channel) { return channel.text == PeriodOf(stem).duty; }) ||
        WellBranch(stem) % 2 != stem % 2)
      return false;
  return true;
}());

}  // namespace

QString ZiwuFillText(std::string_view text) { return text.empty() ? QString() : EditionText(kZiwuFillContext, text); }

std::string_view RulePoint(Stem hourStem, Branch hourBranch) {
  const std::size_t step =
      static_cast<std::size_t>((hourBranch - WellBranch(hourStem) + kBranchCount) % kBranchCount / 2);
  const Channel& own = ChannelOfStem(hourStem);
  if (step < kRuleOrder.size()) return own.pointOf(kRuleOrder[step]);
  if (hourStem % 2 == 1) return ChannelOfCode("TR").pointOfElement(MotherOf(own.element));
  return ChannelOfCode("MC").pointOfElement(ChildOf(own.element));
}

}  // namespace korvel
