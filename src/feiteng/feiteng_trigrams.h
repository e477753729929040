#pragma once
// The flying eight methods as the song of the Great Compendium gives them: «壬甲公孙即是乾，
// 丙居艮上内关然，戊为临泣生坎水，庚属外关震相连，辛上后溪装巽卦，乙癸申脉到坤传，
// 己土列缺南离上，丁居照海兑金全». Each hour stem belongs to one trigram, which opens one
// of the eight confluent points; its partner is the other point of its pair of vessels
// (catalogue/confluent_vessels.h).
// This binding of trigrams to points is not the tortoise's. feiteng_method.cpp checks
// that every stem has one row and that the partners pair up.

#include <array>
#include <string_view>

#include "calendar/stems_branches.h"

namespace korvel::feiteng {

struct FeitengRow {
  std::array<Stem, 2> hourStems;  ///< a second stem of 0: one stem only
  std::string_view trigram;       ///< its picture in Klg.dll
  std::string_view open;          ///< the open point, catalogue key
};

inline constexpr std::array<FeitengRow, 8> kFeitengRows{{
    {{1, 9}, "T_QIAN", "GongSun"},
    {{2, 10}, "T_KUN", "ShenMai"},
    {{3, 0}, "T_GEN", "NeiGuan"},
    {{4, 0}, "T_DUI", "ZhaoHai"},
    {{5, 0}, "T_KAN", "Zulinqi"},
    {{6, 0}, "T_LI", "LieQue"},
    {{7, 0}, "T_ZHEN", "WaiGuan"},
    {{8, 0}, "T_XUN", "Houxi"},
}};

}  // namespace korvel::feiteng
