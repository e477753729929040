#pragma once
// The five shu points of the twelve channels: twelve rows, the six zang channels above
// the six fu channels, by five columns, one per kind of shu point. Every cell names a
// point of the catalogue and shows its short name; the five shu window lays the table
// out and asks for the point card of a cell when it is clicked.

#include <QtGlobal>
#include <array>
#include <string_view>

#include "catalogue/channels.h"
#include "catalogue/point_catalogue.h"

namespace korvel {

constexpr int kFiveShuRows = 12;
constexpr int kFiveShuColumns = 5;

/// The points row by row, each row a channel, each column a kind of shu point.
inline constexpr std::array<std::array<std::string_view, kFiveShuColumns>, kFiveShuRows> kFiveShuGrid{{
    {"Shaoshang", "Yuji", "Taiyuan", "Jingqu", "Chize"},
    {"Zhongchong", "Laogong", "Daling", "Jianshi", "Quze"},
    {"Shaochong", "Shaofu", "Shenmen", "Lingdao", "Shaohai"},
    {"Yinbai", "Dadu", "Taibai", "Shangqiu", "Yinlingquan"},
    {"Dadun", "Xingjian", "Taichong", "Zhongfeng", "Ququan"},
    {"Yongquan", "Rangu", "Taixi", "Fuliu", "Yingu"},
    {"Shangyang", "Erjian", "Sanjian", "Yangxi", "Quchi"},
    {"Guanchong", "Yemen", "Zhongzhu", "Zhigou", "Tianjing"},
    {"Shaoze", "Qiangu", "Houxi", "Yanggu", "Xiaohai"},
    {"Lidui", "Neiting", "Xiangu", "Jiexi", "Zusanli"},
    {"Zuqiaoyin", "Xiaxi", "Zulinqi", "Yangfu", "Yanglingquan"},
    {"Zhiyin", "Zutonggu", "Shugu", "Kunlun", "Weizhong"},
}};

/// The channel of a row, row 1..12, whose points the row holds.
constexpr const Channel& FiveShuRowChannel(int row) {
  return ChannelOfCode(ChannelCodeOf(kFiveShuGrid[static_cast<std::size_t>(row - 1)][0]));
}

/// The catalogue entry of the point in a cell; row 1..12, column 1..5.
constexpr const CataloguePoint& FiveShuPoint(int row, int column) {
  return *FindPoint(kFiveShuGrid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]);
}

/// One half of the table: the zang channels (rows 1 to 6) or the fu channels (7 to 12).
/// The kind of point of a column is the same in both halves, its element differs. Its
/// texts are translated in the context "korvel::FiveShuTable".
struct FiveShuHalf {
  std::string_view name;                                  ///< "zang" or "fu", the start of its controls' names
  std::string_view heading;                               ///< over the row labels
  std::array<std::string_view, kFiveShuColumns> columns;  ///< the column headings, kind and element
  int firstRow;
};

inline constexpr std::array<FiveShuHalf, 2> kFiveShuHalves{{
    {"zang",
     QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Каналы цзан-органов"),
     {QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Истоки (Дерево)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Ручьи (Огонь)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Быстрины (Земля)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Реки (Металл)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Устья (Вода)")},
     1},
    {"fu",
     QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Каналы фу-органов"),
     {QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Истоки (Металл)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Ручьи (Вода)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Быстрины (Дерево)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Реки (Огонь)"),
      QT_TRANSLATE_NOOP("korvel::FiveShuTable", "Устья (Земля)")},
     7},
}};

namespace five_shu_checks {

// Every point catalogued and in one cell only.
constexpr bool EveryCellHasItsOwnPoint() {
  for (std::size_t i = 0; i < kFiveShuRows * kFiveShuColumns; ++i) {
    const std::string_view key = kFiveShuGrid[i / kFiveShuColumns][i % kFiveShuColumns];
    if (!IsCatalogued(key)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kFiveShuGrid[j / kFiveShuColumns][j % kFiveShuColumns] == key) return false;
  }
  return true;
}

// Every row the five shu points of its channel from well to sea, the yin channels' above,
// whose column headings give their elements.
constexpr bool EveryRowIsItsChannel() {
  for (int row = 1; row <= kFiveShuRows; ++row) {
    const std::string_view well = kFiveShuGrid[static_cast<std::size_t>(row - 1)][0];
    if (!IsChannel(ChannelCodeOf(well))) return false;
    const Channel& channel = FiveShuRowChannel(row);
    if (channel.fiveShu != kFiveShuGrid[static_cast<std::size_t>(row - 1)]) return false;
    if (channel.yang != (row >= kFiveShuHalves[1].firstRow)) return false;
  }
  return true;
}

static_assert(EveryCellHasItsOwnPoint());
static_assert(EveryRowIsItsChannel());

}  // namespace five_shu_checks

}  // namespace korvel
