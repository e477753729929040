#pragma once
// The Ziwu method by heavenly stems: a fixed table of 120 cells, one for each double-hour
// of the ten-day cycle (day stem × double-hour branch). A cell names the open point with
// its five shu type and channel, the points that pass with it and the channel on duty, or
// no point at all. The Ziwu window looks up the cell of CurrentMoment and its
// outlook; the ten-day templates are written from the same table at build time. Each
// fill mode (ziwu_fill.h) has its own table; without one, the classical table stands.

#include <array>
#include <string>
#include <string_view>

#include "calendar/stems_branches.h"
#include "catalogue/outlook.h"
#include "ziwu/ziwu_fill.h"

namespace korvel {

constexpr int kZiwuCells = 120;

/// One double-hour of the ten-day cycle.
struct ZiwuCell {
  int number = 0;  ///< 1..120
  Stem dayStem = 0;
  Branch hourBranch = 0;
  std::string_view point;                         ///< the catalogue key of the open point; empty when none opens
  std::string_view pointText;                     ///< its name as the window shows it, "Син-цзянь (F.2)"
  std::string_view fiveShuType;                   ///< five shu type, "точка-ручей"
  std::string_view channel;                       ///< "канала печени"
  int descriptionId = 0;                          ///< in Kzw.dll; 0 when none opens
  std::array<std::string_view, 2> passing{};      ///< points opening with it, by name; empty texts unused
  std::array<std::string_view, 2> passingKeys{};  ///< the same points in the catalogue
  std::string_view duty;                          ///< the channel on duty, also where no point opens
  ZiwuFill filledBy = ZiwuFill::None;             ///< the mode that opened a point the classical table leaves closed

  bool hasPoint() const { return !point.empty(); }
  int passingCount() const { return passing[0].empty() ? 0 : passing[1].empty() ? 1 : 2; }
};

/// The cell of a day stem and a double-hour branch: (s − 1) × 12 + b.
constexpr int ZiwuCellNumber(Stem dayStem, Branch hourBranch) { return (dayStem - 1) * kBranchCount + hourBranch; }

/// The 120 cells under a fill mode, indexed by number − 1; built once from the constant tables.
const std::array<ZiwuCell, kZiwuCells>& ZiwuTable(ZiwuFill fill = ZiwuFill::None);

/// The cell with that number, 1..120.
const ZiwuCell& ZiwuCellAt(int number, ZiwuFill fill = ZiwuFill::None);

/// The 1st to 7th double-hours after cell n; after cell 120 come cells 1, 2, … Each row
/// has the open point, with " + ..." when points pass with it, which `passing` names, or
/// the notice.
Outlook ZiwuOutlook(int number, ZiwuFill fill = ZiwuFill::None);

}  // namespace korvel
