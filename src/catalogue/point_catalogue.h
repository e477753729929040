#pragma once
// The point catalogue: the 72 points the program can describe, each with the key the
// whole program names it by, its Russian name, and the module and string id of its
// description. Both pictures follow from the key: "W_" (its name in characters) and
// "B_" (its location) and the key in capitals, from the same module. The reference
// windows (the point card, the five shu and eight vessels tables) open points by key.
// It lies below every method, and knows nothing of windows.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "catalogue/modules.h"

namespace korvel {

/// The module that describes a point: Kzw.dll or Klg.dll.
using PointModule = Module;

struct CataloguePoint {
  std::string_view key;          ///< the name the whole program knows the point by
  std::string_view russianName;  ///< "Цзу-сань-ли (E.36)"; shown only through PointName
  std::string_view characters;   ///< its name in Chinese characters, as its "W_" picture shows it
  PointModule module;
  int descriptionId;
};

// In catalogue order: the 66 points of Kzw.dll, first 65 alphabetically by their Russian
// names (ids 201..265), then Хэ-гу (266), described after the others, so that no id moved;
// then the six confluent points that come from Klg.dll.
inline constexpr std::array<CataloguePoint, 72> kPointCatalogue{{
    {"Wangu", "Вань-гу (IG.4)", "腕骨", PointModule::Kzw, 201},
    {"Weizhong", "Вэй-чжун (V.40)", "委中", PointModule::Kzw, 202},
    {"Guanchong", "Гуань-чун (TR.1)", "关冲", PointModule::Kzw, 203},
    {"Dadu", "Да-ду (RP.2)", "大都", PointModule::Kzw, 204},
    {"Dadun", "Да-дунь (F.1)", "大敦", PointModule::Kzw, 205},
    {"Daling", "Да-лин (MC.7)", "大陵", PointModule::Kzw, 206},
    {"Yemen", "Е-мэнь (TR.2)", "液门", PointModule::Kzw, 207},
    {"Rangu", "Жань-гу (R.2)", "然谷", PointModule::Kzw, 208},
    {"Yinbai", "Инь-бай (RP.1)", "隐白", PointModule::Kzw, 209},
    {"Yingu", "Инь-гу (R.10)", "阴谷", PointModule::Kzw, 210},
    {"Yinlingquan", "Инь-лин-цюань (RP.9)", "阴陵泉", PointModule::Kzw, 211},
    {"Kunlun", "Кунь-лунь (V.60)", "昆仑", PointModule::Kzw, 212},
    {"Laogong", "Лао-гун (MC.8)", "劳宫", PointModule::Kzw, 213},
    {"Lidui", "Ли-дуй (E.45)", "厉兑", PointModule::Kzw, 214},
    {"Lingdao", "Лин-дао (C.4)", "灵道", PointModule::Kzw, 215},
    {"Neiting", "Нэй-тин (E.44)", "内庭", PointModule::Kzw, 216},
    {"Sanjian", "Сань-цзянь (GI.3)", "三间", PointModule::Kzw, 217},
    {"Xingjian", "Син-цзянь (F.2)", "行间", PointModule::Kzw, 218},
    {"Xiangu", "Сянь-гу (E.43)", "陷谷", PointModule::Kzw, 219},
    {"Xiaohai", "Сяо-хай (IG.8)", "小海", PointModule::Kzw, 220},
    {"Xiaxi", "Ся-си (VB.43)", "侠溪", PointModule::Kzw, 221},
    {"Taibai", "Тай-бай (RP.3)", "太白", PointModule::Kzw, 222},
    {"Taixi", "Тай-си (R.3)", "太溪", PointModule::Kzw, 223},
    {"Taichong", "Тай-чун (F.3)", "太冲", PointModule::Kzw, 224},
    {"Taiyuan", "Тай-юань (P.9)", "太渊", PointModule::Kzw, 225},
    {"Tianjing", "Тянь-цзин (TR.10)", "天井", PointModule::Kzw, 226},
    {"Fuliu", "Фу-лю (R.7)", "复溜", PointModule::Kzw, 227},
    {"Houxi", "Хоу-си (IG.3)", "后溪", PointModule::Kzw, 228},
    {"Jiexi", "Цзе-си (E.41)", "解溪", PointModule::Kzw, 229},
    {"Jinggu", "Цзин-гу (V.64)", "京骨", PointModule::Kzw, 230},
    {"Jingqu", "Цзин-цюй (P.8)", "经渠", PointModule::Kzw, 231},
    {"Zulinqi", "Цзу-линь-ци (VB.41)", "足临泣", PointModule::Kzw, 232},
    {"Zusanli", "Цзу-сань-ли (E.36)", "足三里", PointModule::Kzw, 233},
    {"Zutonggu", "Цзу-тун-гу (V.66)", "足通谷", PointModule::Kzw, 234},
    {"Zuqiaoyin", "Цзу-цяо-инь (VB.44)", "足窍阴", PointModule::Kzw, 235},
    {"Jianshi", "Цзянь-ши (MC.5)", "间使", PointModule::Kzw, 236},
    {"Quze", "Цюй-цзэ (MC.3)", "曲泽", PointModule::Kzw, 237},
    {"Ququan", "Цюй-цюань (F.8)", "曲泉", PointModule::Kzw, 238},
    {"Quchi", "Цюй-чи (GI.11)", "曲池", PointModule::Kzw, 239},
    {"Qiuxu", "Цю-сюй (VB.40)", "丘墟", PointModule::Kzw, 240},
    {"Qiangu", "Цянь-гу (IG.2)", "前谷", PointModule::Kzw, 241},
    {"Zhigou", "Чжи-гоу (TR.6)", "支沟", PointModule::Kzw, 242},
    {"Zhiyin", "Чжи-инь (V.67)", "至阴", PointModule::Kzw, 243},
    {"Zhongfeng", "Чжун-фэн (F.4)", "中封", PointModule::Kzw, 244},
    {"Zhongzhu", "Чжун-чжу (TR.3)", "中渚", PointModule::Kzw, 245},
    {"Zhongchong", "Чжун-чун (MC.9)", "中冲", PointModule::Kzw, 246},
    {"Chize", "Чи-цзэ (P.5)", "尺泽", PointModule::Kzw, 247},
    {"Chongyang", "Чун-ян (E.42)", "冲阳", PointModule::Kzw, 248},
    {"Shangqiu", "Шан-цю (RP.5)", "商丘", PointModule::Kzw, 249},
    {"Shangyang", "Шан-ян (GI.1)", "商阳", PointModule::Kzw, 250},
    {"Shaofu", "Шао-фу (C.8)", "少府", PointModule::Kzw, 251},
    {"Shaohai", "Шао-хай (C.3)", "少海", PointModule::Kzw, 252},
    {"Shaoze", "Шао-цзэ (IG.1)", "少泽", PointModule::Kzw, 253},
    {"Shaochong", "Шао-чун (C.9)", "少冲", PointModule::Kzw, 254},
    {"Shaoshang", "Шао-шан (P.11)", "少商", PointModule::Kzw, 255},
    {"Shugu", "Шу-гу (V.65)", "束骨", PointModule::Kzw, 256},
    {"Shenmen", "Шэнь-мэнь (C.7)", "神门", PointModule::Kzw, 257},
    {"Erjian", "Эр-цзянь (GI.2)", "二间", PointModule::Kzw, 258},
    {"Yuji", "Юй-цзи (P.10)", "鱼际", PointModule::Kzw, 259},
    {"Yongquan", "Юн-цюань (R.1)", "涌泉", PointModule::Kzw, 260},
    {"Yanggu", "Ян-гу (IG.5)", "阳谷", PointModule::Kzw, 261},
    {"Yanglingquan", "Ян-лин-цюань (VB.34)", "阳陵泉", PointModule::Kzw, 262},
    {"Yangxi", "Ян-си (GI.5)", "阳溪", PointModule::Kzw, 263},
    {"Yangfu", "Ян-фу (VB.38)", "阳辅", PointModule::Kzw, 264},
    {"Yangchi", "Ян-чи (TR.4)", "阳池", PointModule::Kzw, 265},
    {"Hegu", "Хэ-гу (GI.4)", "合谷", PointModule::Kzw, 266},
    {"LieQue", "Ле-цюэ (P.7)", "列缺", PointModule::Klg, 109},
    {"GongSun", "Гун-сунь (RP.4)", "公孙", PointModule::Klg, 106},
    {"ShenMai", "Шэнь-май (V.62)", "申脉", PointModule::Klg, 101},
    {"ZhaoHai", "Чжао-хай (R.6)", "照海", PointModule::Klg, 102},
    {"WaiGuan", "Вай-гуань (TR.5)", "外关", PointModule::Klg, 103},
    {"NeiGuan", "Нэй-гуань (MC.6)", "内关", PointModule::Klg, 108},
}};

/// Whether a key is in the catalogue. The tables' compile-time checks use this rather
/// than comparing FindPoint with nullptr, which GCC cannot evaluate under the sanitizers.
constexpr bool IsCatalogued(std::string_view key) {
  return std::any_of(kPointCatalogue.begin(), kPointCatalogue.end(),
                     [&](const CataloguePoint& p) { return p.key == key; });
}

/// The catalogue entry of a key, or nullptr. Usable at compile time, so the tables that
/// name points by key can check every key they hold.
constexpr const CataloguePoint* FindPoint(std::string_view key) {
  const auto found = std::find_if(kPointCatalogue.begin(), kPointCatalogue.end(),
                                  [&](const CataloguePoint& p) { return p.key == key; });
  return found == kPointCatalogue.end() ? nullptr : &*found;
}

/// The name a point is shown by in the edition of the run: "Цзу-сань-ли (E.36)" in the
/// Russian, the pinyin with its tones and the WHO code, "Zúsānlǐ (ST36)", in the English.
std::string_view PointName(const CataloguePoint& point);

/// The shown name without the space and the parenthesised code: "Шао-шан" for
/// "Шао-шан (P.11)", "Shàoshāng" for "Shàoshāng (LU11)".
std::string_view ShortName(const CataloguePoint& point);

/// "W_" and the key in capitals: the point's name in Chinese characters.
std::string CharactersPicture(std::string_view key);

/// "B_" and the key in capitals: where the point lies. Its words are drawn into it, so the
/// English edition shows its English copy, named with kEnglishPictureSuffix.
std::string LocationPicture(std::string_view key);

/// What the name of a picture's English copy ends in: "B_ZUSANLI_EN".
inline constexpr std::string_view kEnglishPictureSuffix = "_EN";

}  // namespace korvel
