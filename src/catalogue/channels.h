#pragma once
// The twelve main channels in the order of the daily flow, each with its element, its
// five shu points and its source point. A method's table names its channels from here;
// a method that counts by the branches, and the rule of the closed hours, find their
// points through the elements of the five shu points.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "catalogue/point_catalogue.h"

namespace korvel {

enum class Element { Wood, Fire, Earth, Metal, Water };

/// The element e gives birth to, its "child": Wood → Fire → Earth → Metal → Water → Wood.
constexpr Element ChildOf(Element e) { return static_cast<Element>((static_cast<int>(e) + 1) % 5); }

/// The element that gives birth to e, its "mother".
constexpr Element MotherOf(Element e) { return static_cast<Element>((static_cast<int>(e) + 4) % 5); }

constexpr int kFiveShuCount = 5;

/// The five shu points of a channel in their order along it: well, spring, stream, river, sea.
enum class FiveShu { Well, Spring, Stream, River, Sea };

/// The element of a five shu point: yin channels begin with Wood, yang channels with Metal.
constexpr Element FiveShuElement(bool yang, FiveShu shu) {
  const int first = yang ? static_cast<int>(Element::Metal) : static_cast<int>(Element::Wood);
  return static_cast<Element>((first + static_cast<int>(shu)) % 5);
}

/// The five shu point of a channel that carries an element.
constexpr FiveShu FiveShuOfElement(bool yang, Element e) {
  const int first = yang ? static_cast<int>(Element::Metal) : static_cast<int>(Element::Wood);
  return static_cast<FiveShu>((static_cast<int>(e) - first + 5) % 5);
}

struct Channel {
  std::string_view code;   ///< as in the points' Russian names, "VB"
  std::string_view text;   ///< after a heading, "канала желчного пузыря"; shown through ChannelText
  std::string_view organ;  ///< the organ it is named for, "желчный пузырь"; shown through ChannelName
  std::string_view who;    ///< the WHO's code, "GB"
  std::string_view english;  ///< the WHO's name, "Gallbladder"
  Element element;
  bool yang;
  std::array<std::string_view, kFiveShuCount> fiveShu;  ///< catalogue keys, well to sea
  std::string_view source;                              ///< the source point (юань)

  constexpr std::string_view pointOf(FiveShu shu) const { return fiveShu[static_cast<std::size_t>(shu)]; }
  constexpr std::string_view pointOfElement(Element e) const { return pointOf(FiveShuOfElement(yang, e)); }
};

// From the lungs at 3:00 to the liver at 1:00. The pericardium and Сань-цзяо belong to
// the ministerial fire.
inline constexpr std::array<Channel, 12> kChannels{{
    {"P",
     "канала легких",
     "легкие",
     "LU",
     "Lung",
     Element::Metal,
     false,
     {"Shaoshang", "Yuji", "Taiyuan", "Jingqu", "Chize"},
     "Taiyuan"},
    {"GI",
     "канала толстого кишечника",
     "толстый кишечник",
     "LI",
     "Large Intestine",
     Element::Metal,
     true,
     {"Shangyang", "Erjian", "Sanjian", "Yangxi", "Quchi"},
     "Hegu"},
    {"E",
     "канала желудка",
     "желудок",
     "ST",
     "Stomach",
     Element::Earth,
     true,
     {"Lidui", "Neiting", "Xiangu", "Jiexi", "Zusanli"},
     "Chongyang"},
    {"RP",
     "канала селезенки",
     "селезенка",
     "SP",
     "Spleen",
     Element::Earth,
     false,
     {"Yinbai", "Dadu", "Taibai", "Shangqiu", "Yinlingquan"},
     "Taibai"},
    {"C",
     "канала сердца",
     "сердце",
     "HT",
     "Heart",
     Element::Fire,
     false,
     {"Shaochong", "Shaofu", "Shenmen", "Lingdao", "Shaohai"},
     "Shenmen"},
    {"IG",
     "канала тонкого кишечника",
     "тонкий кишечник",
     "SI",
     "Small Intestine",
     Element::Fire,
     true,
     {"Shaoze", "Qiangu", "Houxi", "Yanggu", "Xiaohai"},
     "Wangu"},
    {"V",
     "канала мочевого пузыря",
     "мочевой пузырь",
     "BL",
     "Bladder",
     Element::Water,
     true,
     {"Zhiyin", "Zutonggu", "Shugu", "Kunlun", "Weizhong"},
     "Jinggu"},
    {"R",
     "канала почек",
     "почки",
     "KI",
     "Kidney",
     Element::Water,
     false,
     {"Yongquan", "Rangu", "Taixi", "Fuliu", "Yingu"},
     "Taixi"},
    {"MC",
     "канала перикарда",
     "перикард",
     "PC",
     "Pericardium",
     Element::Fire,
     false,
     {"Zhongchong", "Laogong", "Daling", "Jianshi", "Quze"},
     "Daling"},
    {"TR",
     "канала Сань-цзяо",
     "Сань-цзяо",
     "TE",
     "Triple Energizer",
     Element::Fire,
     true,
     {"Guanchong", "Yemen", "Zhongzhu", "Zhigou", "Tianjing"},
     "Yangchi"},
    {"VB",
     "канала желчного пузыря",
     "желчный пузырь",
     "GB",
     "Gallbladder",
     Element::Wood,
     true,
     {"Zuqiaoyin", "Xiaxi", "Zulinqi", "Yangfu", "Yanglingquan"},
     "Qiuxu"},
    {"F",
     "канала печени",
     "печень",
     "LR",
     "Liver",
     Element::Wood,
     false,
     {"Dadun", "Xingjian", "Taichong", "Zhongfeng", "Ququan"},
     "Taichong"},
}};

/// A channel as the windows name it in the edition of the run: "канала печени" after a
/// heading in Russian, "Liver channel" in English.
std::string_view ChannelText(const Channel& channel);

/// The channel by its organ, "печень", or by its WHO name, "Liver".
std::string_view ChannelName(const Channel& channel);

/// The channel as a table's row names it under a heading of channels: "легких", as after
/// «канала», or "Lung".
std::string_view ChannelRowName(const Channel& channel);

/// The name and the code, short enough for a column: "печень (F)", "Liver (LR)".
std::string ChannelWithCode(const Channel& channel);

/// The code in a catalogued point's Russian name, "F" for "Taichong"; empty for a key not
/// in the catalogue.
constexpr std::string_view ChannelCodeOf(std::string_view key) {
  for (const CataloguePoint& point : kPointCatalogue) {
    if (point.key != key) continue;
    const std::size_t open = point.russianName.find('(');
    return point.russianName.substr(open + 1, point.russianName.find('.', open) - open - 1);
  }
  return {};
}

/// Whether a code names one of the channels. Indices and codes rather than pointers: a
/// pointer compared in a constant expression is refused once the sanitizers instrument it.
constexpr bool IsChannel(std::string_view code) {
  return std::any_of(kChannels.begin(), kChannels.end(), [&](const Channel& c) { return c.code == code; });
}

/// The row of a channel code; the code must name one (IsChannel).
constexpr const Channel& ChannelOfCode(std::string_view code) {
  return *std::find_if(kChannels.begin(), kChannels.end(), [&](const Channel& c) { return c.code == code; });
}

namespace channel_checks {

// Every point catalogued and named with its own channel's code; the yin channels' source
// is their stream point.
constexpr bool EveryPointLiesOnItsChannel() {
  for (const Channel& channel : kChannels) {
    for (const std::string_view key : channel.fiveShu)
      if (ChannelCodeOf(key) != channel.code) return false;
    if (ChannelCodeOf(channel.source) != channel.code) return false;
    if (!channel.yang && channel.source != channel.pointOf(FiveShu::Stream)) return false;
  }
  return true;
}

static_assert(EveryPointLiesOnItsChannel());
static_assert(FiveShuElement(false, FiveShu::Sea) == Element::Water &&
              FiveShuElement(true, FiveShu::Sea) == Element::Earth);
static_assert(ChildOf(Element::Water) == Element::Wood && MotherOf(Element::Wood) == Element::Water);

}  // namespace channel_checks

}  // namespace korvel
