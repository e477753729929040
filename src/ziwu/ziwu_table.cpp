#include "ziwu/ziwu_table.h"

#include <algorithm>

#include "calendar/day_hour_signs.h"
#include "catalogue/channels.h"
#include "catalogue/point_catalogue.h"
#include "text/edition.h"
#include "ziwu/ziwu_rows.h"
#include "ziwu/ziwu_texts.h"

namespace korvel {
namespace ziwu {
namespace {

constexpr int Wrap(int cell) { return (cell - 1 + kZiwuCells) % kZiwuCells + 1; }

constexpr int kNone = -1;

// Indices rather than pointers: comparing pointers into the tables is not a constant
// expression once the sanitizers instrument it.
template <class Rows>
constexpr int IndexOfCell(const Rows& rows, int cell) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].cell == cell) return static_cast<int>(i);
  return kNone;
}

constexpr int FindOpen(int cell) { return IndexOfCell(kOpenCells, cell); }
constexpr int FindPassing(int cell) { return IndexOfCell(kPassingCells, cell); }

constexpr const OpenCell& OpenAt(int index) { return kOpenCells[static_cast<std::size_t>(index)]; }
constexpr const PassingCell& PassingAt(int index) { return kPassingCells[static_cast<std::size_t>(index)]; }

// "канала печени" for "Taichong", "Тай-чун (F.3)": the channel of the code in a point's name.
constexpr std::string_view ChannelOf(std::string_view key) {
  const std::string_view code = ChannelCodeOf(key);
  return IsChannel(code) ? ChannelOfCode(code).text : std::string_view{};
}

constexpr std::string_view kSanJiao = "канала Сань-цзяо";
constexpr std::string_view kPericardium = "канала перикарда";

// Each stem's run: six open points at every second double-hour from its start cell,
// 11 × s for stems 1..9 and 120 for stem 10. The first five carry the five shu types in
// their order, the first lies on the duty channel, the sixth on Сань-цзяо (odd stems) or
// the pericardium (even stems). The passing points belong to the third cell of the run:
// the first on the duty channel, a second only for stems 9 and 10.
constexpr bool RunsFollowTheRules() {
  int found = 0;
  for (const DutyPeriod& period : kDutyPeriods) {
    if (period.startCell != (period.stem == 10 ? kZiwuCells : 11 * period.stem)) return false;
    for (int i = 0; i < 6; ++i) {
      const int index = FindOpen(Wrap(period.startCell + 2 * i));
      if (index == kNone) return false;
      const OpenCell& open = OpenAt(index);
      ++found;
      if (i < 5 && open.fiveShuType != kFiveShuTypes[static_cast<std::size_t>(i)]) return false;
      if (i == 0 && open.channel != period.duty) return false;
      if (i == 5 && open.channel != (period.stem % 2 == 1 ? kSanJiao : kPericardium)) return false;
    }
    const int index = FindPassing(Wrap(period.startCell + 4));
    if (index == kNone) return false;
    const PassingCell& passing = PassingAt(index);
    if (ChannelOf(passing.keys[0]) != period.duty) return false;
    const bool second = !passing.keys[1].empty();
    if (second != (period.stem >= 9)) return false;
    if (second && ChannelOf(passing.keys[1]) != (period.stem == 9 ? kSanJiao : kPericardium)) return false;
  }
  return found == static_cast<int>(kOpenCells.size());
}

constexpr bool OpenCellsAreDistinctAndInOrder() {
  for (std::size_t i = 1; i < kOpenCells.size(); ++i)
    if (kOpenCells[i - 1].cell >= kOpenCells[i].cell) return false;
  for (std::size_t i = 0; i < kOpenCells.size(); ++i)
    for (std::size_t j = i + 1; j < kOpenCells.size(); ++j)
      if (kOpenCells[i].key == kOpenCells[j].key) return false;
  for (int cell = 110; cell <= 119; ++cell)
    if (FindOpen(cell) != kNone) return false;
  return true;
}

// Each open cell's kind and channel are those of its point in the channel table.
constexpr bool OpenCellsNameTheirPointsKindAndChannel() {
  for (const OpenCell& open : kOpenCells) {
    const std::string_view code = ChannelCodeOf(open.key);
    if (!IsChannel(code) || open.channel != ChannelOfCode(code).text) return false;
    const auto& fiveShu = ChannelOfCode(code).fiveShu;
    const auto at = std::find(fiveShu.begin(), fiveShu.end(), open.key) - fiveShu.begin();
    if (at >= kFiveShuCount || open.fiveShuType != kFiveShuTypes[static_cast<std::size_t>(at)]) return false;
  }
  return true;
}

static_assert(RunsFollowTheRules());
static_assert(OpenCellsNameTheirPointsKindAndChannel());
static_assert(OpenCellsAreDistinctAndInOrder());

// The duty channel of a cell: that of the last period begun at or before it, counting on
// from cell 120 to cell 1.
constexpr std::string_view DutyOf(int cell) {
  std::string_view duty = kDutyPeriods.back().duty;  // stem 10's period runs on into cells 1..10
  for (const DutyPeriod& period : kDutyPeriods)
    if (period.startCell <= cell) duty = period.duty;
  return duty;
}

// The duty channel in the edition of the run; the table's rows name it in Russian.
std::string_view ShownDuty(std::string_view duty) {
  for (const Channel& channel : kChannels)
    if (channel.text == duty) return ChannelText(channel);
  return duty;
}

ZiwuCell MakeCell(int number) {
  ZiwuCell cell;
  cell.number = number;
  cell.dayStem = (number - 1) / kBranchCount + 1;
  cell.hourBranch = (number - 1) % kBranchCount + 1;
  cell.duty = ShownDuty(DutyOf(number));
  if (const int index = FindOpen(number); index != kNone) {
    const OpenCell& open = OpenAt(index);
    const CataloguePoint* point = FindPoint(open.key);
    cell.point = open.key;
    cell.pointText = PointName(*point);
    cell.descriptionId = point->descriptionId;
    cell.fiveShuType = open.fiveShuType;
    cell.channel = ChannelText(ChannelOfCode(ChannelCodeOf(open.key)));
    if (const int passing = FindPassing(number); passing != kNone) {
      cell.passingKeys = PassingAt(passing).keys;
      for (std::size_t i = 0; i < cell.passingKeys.size(); ++i)
        if (const CataloguePoint* passingPoint = FindPoint(cell.passingKeys[i]))
          cell.passing[i] = PointName(*passingPoint);
    }
  }
  return cell;
}

using Cells = std::array<ZiwuCell, kZiwuCells>;

Cells ClassicalCells() {
  Cells cells;
  for (int n = 1; n <= kZiwuCells; ++n) cells[static_cast<std::size_t>(n - 1)] = MakeCell(n);
  return cells;
}

// A closed cell that a fill mode opens with a point: its kind and channel are the
// point's own; no point passes with it.
void OpenBy(ZiwuCell& cell, std::string_view key, ZiwuFill fill) {
  const CataloguePoint& point = *FindPoint(key);
  const Channel& channel = ChannelOfCode(ChannelCodeOf(key));
  const auto kind = std::find(channel.fiveShu.begin(), channel.fiveShu.end(), key) - channel.fiveShu.begin();
  cell.point = key;
  cell.pointText = PointName(point);
  cell.descriptionId = point.descriptionId;
  cell.fiveShuType = kFiveShuTypes[static_cast<std::size_t>(kind)];
  cell.channel = ChannelText(channel);
  cell.filledBy = fill;
}

// Combined days share their double-hours' stems, so a closed cell takes the point its
// combined day opens at the same branch; in full, the rule opens what both leave closed.
Cells FilledCells(const Cells& classical, ZiwuFill fill) {
  Cells cells = classical;
  if (fill == ZiwuFill::None) return cells;
  for (ZiwuCell& cell : cells) {
    if (cell.hasPoint()) continue;
    const int combined = ZiwuCellNumber(CombinedDayStem(cell.dayStem), cell.hourBranch);
    const ZiwuCell& other = classical[static_cast<std::size_t>(combined - 1)];
    const Stem hourStem = (ZiStartStem(cell.dayStem) - 1 + cell.hourBranch - 1) % kStemCount + 1;
    if (other.hasPoint())
      OpenBy(cell, other.point, ZiwuFill::Partner);
    else if (fill == ZiwuFill::Full)
      OpenBy(cell, RulePoint(hourStem, cell.hourBranch), ZiwuFill::Full);
  }
  return cells;
}

}  // namespace
}  // namespace ziwu

// The cells name their points and channels in the edition they were made in: one set of
// tables for each edition, made on its first use.
const std::array<ZiwuCell, kZiwuCells>& ZiwuTable(ZiwuFill fill) {
  using Tables = std::array<ziwu::Cells, kZiwuFills.size()>;
  const auto make = [] {
    const ziwu::Cells classical = ziwu::ClassicalCells();
    Tables filled;
    for (const ZiwuFillRow& row : kZiwuFills)
      filled[static_cast<std::size_t>(row.fill)] = ziwu::FilledCells(classical, row.fill);
    return filled;
  };
  if (CurrentEdition() == Edition::English) {
    static const Tables english = make();
    return english[static_cast<std::size_t>(fill)];
  }
  static const Tables russian = make();
  return russian[static_cast<std::size_t>(fill)];
}

const ZiwuCell& ZiwuCellAt(int number, ZiwuFill fill) { return ZiwuTable(fill)[static_cast<std::size_t>(number - 1)]; }

Outlook ZiwuOutlook(int number, ZiwuFill fill) {
  Outlook outlook;
  for (int k = 1; k <= kOutlookRows; ++k) {
    const ZiwuCell& next = ZiwuCellAt((number - 1 + k) % kZiwuCells + 1, fill);
    OutlookRow& row = outlook[static_cast<std::size_t>(k - 1)];
    row.time = DoubleHourLabel(next.hourBranch);
    if (!next.hasPoint())
      row.mark = OutlookMark::NoPoint;
    else if (next.filledBy != ZiwuFill::None)
      row.mark = OutlookMark::Filled;
    row.point = next.hasPoint() ? std::string(next.pointText) : ZiwuNoPointText().toStdString();
    row.key = next.point;
    if (next.passingCount() > 0) row.point += kPassingMark;
    for (int i = 0; i < next.passingCount(); ++i)
      row.passing += (i > 0 ? ", " : "") + std::string(next.passing[static_cast<std::size_t>(i)]);
  }
  return outlook;
}

}  // namespace korvel
