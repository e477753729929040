#pragma once
// The eight methods of the sacred tortoise: each of the four signs of a double-hour
// carries a fixed number; their sum divided by 9 (odd day branch) or 6 (even day branch)
// leaves a remainder that names one of the eight confluent points. Pure functions of the
// signs; the tortoise window takes the signs of CurrentMoment and shows the result.
// Remainder 5 has two readings (TortoiseFive); the song's is the default.

#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>

#include "calendar/day_hour_signs.h"
#include "calendar/stems_branches.h"
#include "catalogue/confluent_vessels.h"
#include "catalogue/outlook.h"
#include "catalogue/trigrams.h"

namespace korvel {

/// One of the eight confluent points of the extraordinary vessels, with all the tortoise
/// window shows of it; its description and pictures are read from Klg.dll.
struct ConfluentPoint {
  int number;                   ///< 1..9, as the remainder names it
  std::string_view label;       ///< the Russian name and channel code, as the catalogue has them
  std::string_view trigram;     ///< trigram picture
  int descriptionId;            ///< string id in Klg.dll
  std::string_view figure;      ///< the large picture of the point
  std::string_view characters;  ///< its name in Chinese characters
  std::string_view key;         ///< the same point in the point catalogue, which names its vessel
};

// Rows 2 and 5 are the same point: the remainders 2 and 5 both open Чжао-хай.
inline constexpr std::array<ConfluentPoint, 9> kConfluentPoints{{
    {1, "Шэнь-май (V.62)", "T_KAN", 101, "B_SHENMAI", "W_SHENMAI", "ShenMai"},
    {2, "Чжао-хай (R.6)", "T_KUN", 102, "B_ZHAOHAI", "W_ZHAOHAI", "ZhaoHai"},
    {3, "Вай-гуань (TR.5)", "T_ZHEN", 103, "B_WAIGUAN", "W_WAIGUAN", "WaiGuan"},
    {4, "Цзу-линь-ци (VB.41)", "T_XUN", 104, "B_ZULINQI", "W_ZULINQI", "Zulinqi"},
    {5, "Чжао-хай (R.6)", "T_KUN", 102, "B_ZHAOHAI", "W_ZHAOHAI", "ZhaoHai"},
    {6, "Гун-сунь (RP.4)", "T_QIAN", 106, "B_GONGSUN", "W_GONGSUN", "GongSun"},
    {7, "Хоу-си (IG.3)", "T_DUI", 107, "B_HOUXI", "W_HOUXI", "Houxi"},
    {8, "Нэй-гуань (MC.6)", "T_GEN", 108, "B_NEIGUAN", "W_NEIGUAN", "NeiGuan"},
    {9, "Ле-цюэ (P.7)", "T_LI", 109, "B_LIEQUE", "W_LIEQUE", "LieQue"},
}};

/// What remainder 5 opens. The song's «照海坤二五» gives Чжао-хай on every day; the
/// other reading lodges the 5 with Кунь on yang days and with Гэнь on yin days, and so
/// opens Нэй-гуань on yin days. The day is yang or yin by its branch, as the divisor is.
enum class TortoiseFive { ZhaoHai, YinYang };

struct TortoiseFiveRow {
  TortoiseFive five;
  std::string_view name;    ///< on the command line, "yinyang"
  std::string_view choice;  ///< in the window's switch, translated in the context "korvel::TortoiseFive"
};

inline constexpr std::array<TortoiseFiveRow, 2> kTortoiseFives{{
    {TortoiseFive::ZhaoHai, "zhaohai", QT_TRANSLATE_NOOP("korvel::TortoiseFive", "Чжао-хай во все дни")},
    {TortoiseFive::YinYang, "yinyang", QT_TRANSLATE_NOOP("korvel::TortoiseFive", "в дни инь Нэй-гуань")},
}};

/// The reading of a name, "yinyang"; nothing for any other text.
constexpr std::optional<TortoiseFive> TortoiseFiveNamed(std::string_view name) {
  for (const TortoiseFiveRow& row : kTortoiseFives)
    if (row.name == name) return row.five;
  return std::nullopt;
}

/// The fixed numbers the four signs carry.
int DayStemNumber(Stem stem);
int HourStemNumber(Stem stem);
int DayBranchNumber(Branch branch);
int HourBranchNumber(Branch branch);

/// The remainder of the four numbers' sum: 0..8 on an odd-branch day, 0..5 on an even one.
int TortoiseRemainder(const DoubleHourSigns& signs);

/// The point a remainder opens; a remainder of 0 stands for the divisor itself. Under
/// the yin-yang reading, 5 on a yin day opens Нэй-гуань, still numbered 5.
const ConfluentPoint& OpenConfluentPoint(int remainder, Branch dayBranch, TortoiseFive five = TortoiseFive::ZhaoHai);

/// The point open in the k-th double-hour after the given one.
const ConfluentPoint& ConfluentPointAfter(const DoubleHourSigns& signs, int k,
                                          TortoiseFive five = TortoiseFive::ZhaoHai);

/// The 1st to 7th double-hours after the given one, each with its open point; each row
/// takes its signs straight from the given ones, not from the row before.
Outlook TortoiseOutlook(const DoubleHourSigns& signs, TortoiseFive five = TortoiseFive::ZhaoHai);

}  // namespace korvel
