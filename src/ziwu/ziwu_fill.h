#pragma once
// How the Ziwu table may fill the 60 double-hours its classical table leaves closed: not
// at all, as the classical table stands; by the combined days, whose stems lie five apart;
// or in full, the combined days first and the rule 1-4-2-5-3-0 for the rest. An open cell
// of the classical table keeps its point in every mode. The run counts by one mode at a time.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>

#include "calendar/stems_branches.h"

namespace korvel {

enum class ZiwuFill { None, Partner, Full };

/// The context of the modes' notes and choices among the program's translations: a window
/// that shows them translates them with ZiwuFillText.
inline constexpr char kZiwuFillContext[] = "korvel::ZiwuFill";

struct ZiwuFillRow {
  ZiwuFill fill;
  std::string_view name;    ///< on the command line and in --json, "partner"
  std::string_view note;    ///< beside a point this mode filled in; empty for none
  std::string_view choice;  ///< in the window's switch
};

inline constexpr std::array<ZiwuFillRow, 3> kZiwuFills{{
    {ZiwuFill::None, "none", "", QT_TRANSLATE_NOOP("korvel::ZiwuFill", "не заполнять")},
    {ZiwuFill::Partner, "partner", QT_TRANSLATE_NOOP("korvel::ZiwuFill", "по соединению дней"),
     QT_TRANSLATE_NOOP("korvel::ZiwuFill", "по соединению дней")},
    {ZiwuFill::Full, "full", QT_TRANSLATE_NOOP("korvel::ZiwuFill", "по правилу 1-4-2-5-3-0"),
     QT_TRANSLATE_NOOP("korvel::ZiwuFill", "полностью (1-4-2-5-3-0)")},
}};

/// A mode's note or choice in the edition of the run; empty stays empty.
QString ZiwuFillText(std::string_view text);

constexpr const ZiwuFillRow& ZiwuFillOf(ZiwuFill fill) { return kZiwuFills[static_cast<std::size_t>(fill)]; }

/// The mode of a name, "full"; nothing for any other text.
constexpr std::optional<ZiwuFill> ZiwuFillNamed(std::string_view name) {
  for (const ZiwuFillRow& row : kZiwuFills)
    if (row.name == name) return row.fill;
  return std::nullopt;
}

static_assert([] {
  for (std::size_t i = 0; i < kZiwuFills.size(); ++i)
    if (static_cast<std::size_t>(kZiwuFills[i].fill) != i) return false;
  return true;
}());

/// The day stem five further, whose day combines with this one: 甲 and 己, 乙 and 庚, …
constexpr Stem CombinedDayStem(Stem dayStem) { return (dayStem + 4) % kStemCount + 1; }

/// The point the rule 1-4-2-5-3-0 gives the double-hour of an hour stem and branch, by
/// its key in the catalogue: one of the stem's own channel, starting at the double-hour
/// in which the classical table opens its well point and stepping by two branches, the
/// well, river, spring, sea and stream points, then the point of Сань-цзяо whose element
/// gives birth to the stem's (yang stems) or of the pericardium whose element the stem's
/// gives birth to (yin stems). The branch must have the stem's parity, as every double-hour has.
std::string_view RulePoint(Stem hourStem, Branch hourBranch);

}  // namespace korvel
