#pragma once
// The Ziwu by the branches, as the classical rule of reinforcing the mother and reducing
// the child gives it: each double-hour belongs to one channel in the order of the flow;
// in excess its child point is reduced in its own double-hour, in deficiency its mother
// point is reinforced in the next one, when the flow has passed; in neither, its own
// element's point or its source point serves in its own double-hour. nazi_method.cpp
// checks every row against the channels' elements and five shu points.

#include <array>
#include <string_view>

#include "calendar/stems_branches.h"

namespace korvel::nazi {

struct NaziHour {
  Branch branch;
  std::string_view channelCode;  ///< the channel the flow is in
  std::string_view reduce;       ///< the child point, catalogue key
  std::string_view reinforce;    ///< the mother point, used in the next double-hour
  std::string_view own;          ///< the point of the channel's own element
  std::string_view source;       ///< the source point
};

inline constexpr std::array<NaziHour, kBranchCount> kNaziHours{{
    {1, "VB", "Yangfu", "Xiaxi", "Zulinqi", "Qiuxu"},
    {2, "F", "Xingjian", "Ququan", "Dadun", "Taichong"},
    {3, "P", "Chize", "Taiyuan", "Jingqu", "Taiyuan"},
    {4, "GI", "Erjian", "Quchi", "Shangyang", "Hegu"},
    {5, "E", "Lidui", "Jiexi", "Zusanli", "Chongyang"},
    {6, "RP", "Shangqiu", "Dadu", "Taibai", "Taibai"},
    {7, "C", "Shenmen", "Shaochong", "Shaofu", "Shenmen"},
    {8, "IG", "Xiaohai", "Houxi", "Yanggu", "Wangu"},
    {9, "V", "Shugu", "Zhiyin", "Zutonggu", "Jinggu"},
    {10, "R", "Yongquan", "Fuliu", "Yingu", "Taixi"},
    {11, "MC", "Daling", "Zhongchong", "Laogong", "Daling"},
    {12, "TR", "Tianjing", "Zhongzhu", "Zhigou", "Yangchi"},
}};

}  // namespace korvel::nazi
