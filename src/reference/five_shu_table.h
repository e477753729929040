#pragma once
// The five shu points of the twelve channels: twelve rows, the six zang channels above
// the six fu channels, by five columns, one per kind of shu point. Every cell names a
// point of the catalogue and shows its short name; TWuShu lays the table out and opens
// the point card of a cell when it is clicked.

#include <array>
#include <string_view>

#include "reference/point_catalogue.h"

namespace korvel {

// X(row, column, key), row by row. The window's cells and their handlers are generated
// from this list, so every key must also be an operation of the point card.
// clang-format off
#define KORVEL_FIVE_SHU_GRID(X) \
  X(1, 1, Shaoshang) X(1, 2, Yuji) X(1, 3, Taiyuan) X(1, 4, Jingqu) X(1, 5, Chize) \
  X(2, 1, Zhongchong) X(2, 2, Laogong) X(2, 3, Daling) X(2, 4, Jianshi) X(2, 5, Quze) \
  X(3, 1, Shaochong) X(3, 2, Shaofu) X(3, 3, Shenmen) X(3, 4, Lingdao) X(3, 5, Shaohai) \
  X(4, 1, Yinbai) X(4, 2, Dadu) X(4, 3, Taibai) X(4, 4, Shangqiu) X(4, 5, Yinlingquan) \
  X(5, 1, Dadun) X(5, 2, Xingjian) X(5, 3, Taichong) X(5, 4, Zhongfeng) X(5, 5, Ququan) \
  X(6, 1, Yongquan) X(6, 2, Rangu) X(6, 3, Taixi) X(6, 4, Fuliu) X(6, 5, Yingu) \
  X(7, 1, Shangyang) X(7, 2, Erjian) X(7, 3, Sanjian) X(7, 4, Yangxi) X(7, 5, Quchi) \
  X(8, 1, Guanchong) X(8, 2, Yemen) X(8, 3, Zhongzhu) X(8, 4, Zhigou) X(8, 5, Tianjing) \
  X(9, 1, Shaoze) X(9, 2, Qiangu) X(9, 3, Houxi) X(9, 4, Yanggu) X(9, 5, Xiaohai) \
  X(10, 1, Lidui) X(10, 2, Neiting) X(10, 3, Xiangu) X(10, 4, Jiexi) X(10, 5, Zusanli) \
  X(11, 1, Zuqiaoyin) X(11, 2, Xiaxi) X(11, 3, Zulinqi) X(11, 4, Yangfu) X(11, 5, Yanglingquan) \
  X(12, 1, Zhiyin) X(12, 2, Zutonggu) X(12, 3, Shugu) X(12, 4, Kunlun) X(12, 5, Weizhong)
// clang-format on

struct FiveShuCell {
  int row;     ///< 1..12
  int column;  ///< 1..5
  std::string_view key;
};

#define KORVEL_FIVE_SHU_ROW(row, column, key) FiveShuCell{row, column, #key},
inline constexpr std::array kFiveShuCells{KORVEL_FIVE_SHU_GRID(KORVEL_FIVE_SHU_ROW)};
#undef KORVEL_FIVE_SHU_ROW

constexpr int kFiveShuRows = 12;
constexpr int kFiveShuColumns = 5;

/// A heading or row label with the names of its label and of the raised frame around it.
struct ShuLabel {
  std::string_view text;
  const char* label;
  const char* bevel;
};

/// One half of the table: the zang channels (rows 1 to 6) or the fu channels (7 to 12).
/// The kind of point of a column is the same in both halves, its element differs.
struct FiveShuHalf {
  ShuLabel group;                                 ///< the group heading over the row labels
  std::array<ShuLabel, kFiveShuColumns> columns;  ///< the column headings, kind and element
  int firstRow;
  std::array<ShuLabel, kFiveShuRows / 2> rows;  ///< the row labels, each channel as "канала …" ends
};

// There is no Label23: the fu rows 11 and 12 are labelled by Label24 and Label25.
inline constexpr std::array<FiveShuHalf, 2> kFiveShuHalves{{
    {{"Каналы цзан-органов", "Label11", "Bevel11"},
     {{{"Истоки (Дерево)", "Label1", "Bevel1"},
       {"Ручьи (Огонь)", "Label2", "Bevel2"},
       {"Быстрины (Земля)", "Label3", "Bevel3"},
       {"Реки (Металл)", "Label4", "Bevel4"},
       {"Устья (Вода)", "Label5", "Bevel5"}}},
     1,
     {{{"легких", "Label12", "Bevel12"},
       {"перикарда", "Label13", "Bevel13"},
       {"сердца", "Label14", "Bevel14"},
       {"селезенки", "Label15", "Bevel15"},
       {"печени", "Label16", "Bevel16"},
       {"почек", "Label17", "Bevel17"}}}},
    {{"Каналы фу-органов", "Label18", "Bevel18"},
     {{{"Истоки (Металл)", "Label6", "Bevel6"},
       {"Ручьи (Вода)", "Label7", "Bevel7"},
       {"Быстрины (Дерево)", "Label8", "Bevel8"},
       {"Реки (Огонь)", "Label9", "Bevel9"},
       {"Устья (Земля)", "Label10", "Bevel10"}}},
     7,
     {{{"толстого кишечника", "Label19", "Bevel19"},
       {"Сань-цзяо", "Label20", "Bevel20"},
       {"тонкого кишечника", "Label21", "Bevel21"},
       {"желудка", "Label22", "Bevel22"},
       {"желчного пузыря", "Label24", "Bevel23"},
       {"мочевого пузыря", "Label25", "Bevel24"}}}},
}};

namespace five_shu_checks {

// Row by row, every cell once, every point catalogued and in one cell only.
constexpr bool CellsInOrder() {
  for (std::size_t i = 0; i < kFiveShuCells.size(); ++i) {
    const FiveShuCell& cell = kFiveShuCells[i];
    if (static_cast<std::size_t>((cell.row - 1) * kFiveShuColumns + cell.column - 1) != i) return false;
    if (!IsCatalogued(cell.key)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kFiveShuCells[j].key == cell.key) return false;
  }
  return true;
}

static_assert(kFiveShuCells.size() == kFiveShuRows * kFiveShuColumns);
static_assert(CellsInOrder());

}  // namespace five_shu_checks

/// The catalogue entry of a cell's point.
constexpr const CataloguePoint& PointOf(const FiveShuCell& cell) { return *FindPoint(cell.key); }

}  // namespace korvel
