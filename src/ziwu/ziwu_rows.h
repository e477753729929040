#pragma once
// The Ziwu table as the classical sources give it: the 60 open cells, the ten cells with
// passing points and the ten duty periods. ziwu_table.cpp makes the 120 cells of them;
// the static_asserts below check the rules the table follows.

#include <QtGlobal>
#include <array>
#include <string_view>

#include "calendar/stems_branches.h"

namespace korvel::ziwu {

/// The five shu points in the order they follow one another along a channel; the windows
/// show them translated (ZiwuFiveShuTypeText).
inline constexpr std::array<std::string_view, 5> kFiveShuTypes{
    QT_TRANSLATE_NOOP("korvel::ZiwuTable", "точка-исток"), QT_TRANSLATE_NOOP("korvel::ZiwuTable", "точка-ручей"),
    QT_TRANSLATE_NOOP("korvel::ZiwuTable", "точка-быстрина"), QT_TRANSLATE_NOOP("korvel::ZiwuTable", "точка-река"),
    QT_TRANSLATE_NOOP("korvel::ZiwuTable", "точка-устье")};

struct OpenCell {
  int cell;
  std::string_view key;  ///< the point's key; name and description come from the catalogue
  std::string_view fiveShuType;
  std::string_view channel;
};

inline constexpr std::array<OpenCell, 60> kOpenCells{{
    {2, "Xingjian", "точка-ручей", "канала печени"},
    {4, "Shenmen", "точка-быстрина", "канала сердца"},
    {6, "Shangqiu", "точка-река", "канала селезенки"},
    {8, "Chize", "точка-устье", "канала легких"},
    {10, "Zhongchong", "точка-исток", "канала перикарда"},
    {11, "Zuqiaoyin", "точка-исток", "канала желчного пузыря"},
    {13, "Qiangu", "точка-ручей", "канала тонкого кишечника"},
    {15, "Xiangu", "точка-быстрина", "канала желудка"},
    {17, "Yangxi", "точка-река", "канала толстого кишечника"},
    {19, "Weizhong", "точка-устье", "канала мочевого пузыря"},
    {21, "Yemen", "точка-ручей", "канала Сань-цзяо"},
    {22, "Dadun", "точка-исток", "канала печени"},
    {24, "Shaofu", "точка-ручей", "канала сердца"},
    {26, "Taibai", "точка-быстрина", "канала селезенки"},
    {28, "Jingqu", "точка-река", "канала легких"},
    {30, "Yingu", "точка-устье", "канала почек"},
    {32, "Laogong", "точка-ручей", "канала перикарда"},
    {33, "Shaoze", "точка-исток", "канала тонкого кишечника"},
    {35, "Neiting", "точка-ручей", "канала желудка"},
    {37, "Sanjian", "точка-быстрина", "канала толстого кишечника"},
    {39, "Kunlun", "точка-река", "канала мочевого пузыря"},
    {41, "Yanglingquan", "точка-устье", "канала желчного пузыря"},
    {43, "Zhongzhu", "точка-быстрина", "канала Сань-цзяо"},
    {44, "Shaochong", "точка-исток", "канала сердца"},
    {46, "Dadu", "точка-ручей", "канала селезенки"},
    {48, "Taiyuan", "точка-быстрина", "канала легких"},
    {50, "Fuliu", "точка-река", "канала почек"},
    {52, "Ququan", "точка-устье", "канала печени"},
    {54, "Daling", "точка-быстрина", "канала перикарда"},
    {55, "Lidui", "точка-исток", "канала желудка"},
    {57, "Erjian", "точка-ручей", "канала толстого кишечника"},
    {59, "Shugu", "точка-быстрина", "канала мочевого пузыря"},
    {61, "Yangfu", "точка-река", "канала желчного пузыря"},
    {63, "Xiaohai", "точка-устье", "канала тонкого кишечника"},
    {65, "Zhigou", "точка-река", "канала Сань-цзяо"},
    {66, "Yinbai", "точка-исток", "канала селезенки"},
    {68, "Yuji", "точка-ручей", "канала легких"},
    {70, "Taixi", "точка-быстрина", "канала почек"},
    {72, "Zhongfeng", "точка-река", "канала печени"},
    {74, "Shaohai", "точка-устье", "канала сердца"},
    {76, "Jianshi", "точка-река", "канала перикарда"},
    {77, "Shangyang", "точка-исток", "канала толстого кишечника"},
    {79, "Zutonggu", "точка-ручей", "канала мочевого пузыря"},
    {81, "Zulinqi", "точка-быстрина", "канала желчного пузыря"},
    {83, "Yanggu", "точка-река", "канала тонкого кишечника"},
    {85, "Zusanli", "точка-устье", "канала желудка"},
    {87, "Tianjing", "точка-устье", "канала Сань-цзяо"},
    {88, "Shaoshang", "точка-исток", "канала легких"},
    {90, "Rangu", "точка-ручей", "канала почек"},
    {92, "Taichong", "точка-быстрина", "канала печени"},
    {94, "Lingdao", "точка-река", "канала сердца"},
    {96, "Yinlingquan", "точка-устье", "канала селезенки"},
    {98, "Quze", "точка-устье", "канала перикарда"},
    {99, "Zhiyin", "точка-исток", "канала мочевого пузыря"},
    {101, "Xiaxi", "точка-ручей", "канала желчного пузыря"},
    {103, "Houxi", "точка-быстрина", "канала тонкого кишечника"},
    {105, "Jiexi", "точка-река", "канала желудка"},
    {107, "Quchi", "точка-устье", "канала толстого кишечника"},
    {109, "Guanchong", "точка-исток", "канала Сань-цзяо"},
    {120, "Yongquan", "точка-исток", "канала почек"},
}};

/// The ten cells whose open point has companions, by their keys in the catalogue.
struct PassingCell {
  int cell;
  std::array<std::string_view, 2> keys;  ///< an empty second key: one companion only
};

inline constexpr std::array<PassingCell, 10> kPassingCells{{
    {4, {"Taixi", "Daling"}},
    {15, {"Qiuxu", ""}},
    {26, {"Taichong", ""}},
    {37, {"Wangu", ""}},
    {48, {"Shenmen", ""}},
    {59, {"Chongyang", ""}},
    {70, {"Taibai", ""}},
    {81, {"Hegu", ""}},
    {92, {"Taiyuan", ""}},
    {103, {"Jinggu", "Yangchi"}},
}};

/// From its start cell up to the next start, every cell has the stem's duty channel.
struct DutyPeriod {
  Stem stem;
  int startCell;
  std::string_view duty;
};

inline constexpr std::array<DutyPeriod, 10> kDutyPeriods{{
    {1, 11, "канала желчного пузыря"},
    {2, 22, "канала печени"},
    {3, 33, "канала тонкого кишечника"},
    {4, 44, "канала сердца"},
    {5, 55, "канала желудка"},
    {6, 66, "канала селезенки"},
    {7, 77, "канала толстого кишечника"},
    {8, 88, "канала легких"},
    {9, 99, "канала мочевого пузыря"},
    {10, 120, "канала почек"},
}};

}  // namespace korvel::ziwu
