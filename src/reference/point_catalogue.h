#pragma once
// The point catalogue: the 71 points the program can describe, each with the key the
// whole program names it by, its display name, and the module and string id of its
// description. Both pictures follow from the key: "W_" (its name in characters) and
// "B_" (its location) and the key in capitals, from the same module. The reference
// windows (the point card, the five shu and eight vessels tables) open points by key.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace korvel {

enum class PointModule { Kzw, Klg };

// X(key, display name, module, description id), in catalogue order: the 65 points of
// Kzw.dll alphabetically by their Russian names (ids 201..265), then the six confluent
// points that come from Klg.dll. The point card's operations are generated from this list.
#define KORVEL_POINT_CATALOGUE(X)                   \
  X(Wangu, "Вань-гу (IG.4)", Kzw, 201)              \
  X(Weizhong, "Вэй-чжун (V.40)", Kzw, 202)          \
  X(Guanchong, "Гуань-чун (TR.1)", Kzw, 203)        \
  X(Dadu, "Да-ду (RP.2)", Kzw, 204)                 \
  X(Dadun, "Да-дунь (F.1)", Kzw, 205)               \
  X(Daling, "Да-лин (MC.7)", Kzw, 206)              \
  X(Yemen, "Е-мэнь (TR.2)", Kzw, 207)               \
  X(Rangu, "Жань-гу (R.2)", Kzw, 208)               \
  X(Yinbai, "Инь-бай (RP.1)", Kzw, 209)             \
  X(Yingu, "Инь-гу (R.10)", Kzw, 210)               \
  X(Yinlingquan, "Инь-лин-цюань (RP.9)", Kzw, 211)  \
  X(Kunlun, "Кунь-лунь (V.60)", Kzw, 212)           \
  X(Laogong, "Лао-гун (MC.8)", Kzw, 213)            \
  X(Lidui, "Ли-дуй (E.45)", Kzw, 214)               \
  X(Lingdao, "Лин-дао (C.4)", Kzw, 215)             \
  X(Neiting, "Нэй-тин (E.44)", Kzw, 216)            \
  X(Sanjian, "Сань-цзянь (GI.3)", Kzw, 217)         \
  X(Xingjian, "Син-цзянь (F.2)", Kzw, 218)          \
  X(Xiangu, "Сянь-гу (E.43)", Kzw, 219)             \
  X(Xiaohai, "Сяо-хай (IG.8)", Kzw, 220)            \
  X(Xiaxi, "Ся-си (VB.43)", Kzw, 221)               \
  X(Taibai, "Тай-бай (RP.3)", Kzw, 222)             \
  X(Taixi, "Тай-си (R.3)", Kzw, 223)                \
  X(Taichong, "Тай-чун (F.3)", Kzw, 224)            \
  X(Taiyuan, "Тай-юань (P.9)", Kzw, 225)            \
  X(Tianjing, "Тянь-цзин (TR.10)", Kzw, 226)        \
  X(Fuliu, "Фу-лю (R.7)", Kzw, 227)                 \
  X(Houxi, "Хоу-си (IG.3)", Kzw, 228)               \
  X(Jiexi, "Цзе-си (E.41)", Kzw, 229)               \
  X(Jinggu, "Цзин-гу (V.64)", Kzw, 230)             \
  X(Jingqu, "Цзин-цюй (P.8)", Kzw, 231)             \
  X(Zulinqi, "Цзу-линь-ци (VB.41)", Kzw, 232)       \
  X(Zusanli, "Цзу-сань-ли (E.36)", Kzw, 233)        \
  X(Zutonggu, "Цзу-тун-гу (V.66)", Kzw, 234)        \
  X(Zuqiaoyin, "Цзу-цяо-инь (VB.44)", Kzw, 235)     \
  X(Jianshi, "Цзянь-ши (MC.5)", Kzw, 236)           \
  X(Quze, "Цюй-цзэ (MC.3)", Kzw, 237)               \
  X(Ququan, "Цюй-цюань (F.8)", Kzw, 238)            \
  X(Quchi, "Цюй-чи (GI.11)", Kzw, 239)              \
  X(Qiuxu, "Цю-сюй (VB.40)", Kzw, 240)              \
  X(Qiangu, "Цянь-гу (IG.2)", Kzw, 241)             \
  X(Zhigou, "Чжи-гоу (TR.7)", Kzw, 242)             \
  X(Zhiyin, "Чжи-инь (V.67)", Kzw, 243)             \
  X(Zhongfeng, "Чжун-фэн (F.4)", Kzw, 244)          \
  X(Zhongzhu, "Чжун-чжу (TR.3)", Kzw, 245)          \
  X(Zhongchong, "Чжун-чун (MC.9)", Kzw, 246)        \
  X(Chize, "Чи-цзэ (P.5)", Kzw, 247)                \
  X(Chongyang, "Чун-ян (E.42)", Kzw, 248)           \
  X(Shangqiu, "Шан-цю (RP.5)", Kzw, 249)            \
  X(Shangyang, "Шан-ян (GI.1)", Kzw, 250)           \
  X(Shaofu, "Шао-фу (C.8)", Kzw, 251)               \
  X(Shaohai, "Шао-хай (C.3)", Kzw, 252)             \
  X(Shaoze, "Шао-цзэ (IG.1)", Kzw, 253)             \
  X(Shaochong, "Шао-чун (C.9)", Kzw, 254)           \
  X(Shaoshang, "Шао-шан (P.11)", Kzw, 255)          \
  X(Shugu, "Шу-гу (V.65)", Kzw, 256)                \
  X(Shenmen, "Шэнь-мэнь (C.7)", Kzw, 257)           \
  X(Erjian, "Эр-цзянь (GI.2)", Kzw, 258)            \
  X(Yuji, "Юй-цзи (P.10)", Kzw, 259)                \
  X(Yongquan, "Юн-цюань (R.1)", Kzw, 260)           \
  X(Yanggu, "Ян-гу (IG.5)", Kzw, 261)               \
  X(Yanglingquan, "Ян-лин-цюань (VB.34)", Kzw, 262) \
  X(Yangxi, "Ян-си (GI.5)", Kzw, 263)               \
  X(Yangfu, "Ян-фу (VB.38)", Kzw, 264)              \
  X(Yangchi, "Ян-чи (TR.4)", Kzw, 265)              \
  X(LieQue, "Ле-цюэ (P.7)", Klg, 109)               \
  X(GongSun, "Гун-сунь (RP.4)", Klg, 106)           \
  X(ShenMai, "Шэнь-май (V.62)", Klg, 101)           \
  X(ZhaoHai, "Чжао-хай (R.6)", Klg, 102)            \
  X(WaiGuan, "Вай-гуань (TR.5)", Klg, 103)          \
  X(NeiGuan, "Нэй-гуань (MC.6)", Klg, 108)

struct CataloguePoint {
  std::string_view key;  ///< PointKey, also the name of the card's operation
  std::string_view displayName;
  PointModule module;
  int descriptionId;
};

#define KORVEL_CATALOGUE_ROW(key, name, module, id) CataloguePoint{#key, name, PointModule::module, id},
inline constexpr std::array kPointCatalogue{KORVEL_POINT_CATALOGUE(KORVEL_CATALOGUE_ROW)};
#undef KORVEL_CATALOGUE_ROW

static_assert(kPointCatalogue.size() == 71);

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

/// The display name without the space and the parenthesised channel code: "Шао-шан"
/// for "Шао-шан (P.11)".
constexpr std::string_view ShortName(const CataloguePoint& point) {
  return point.displayName.substr(0, point.displayName.find(" ("));
}

/// "Kzw.dll" or "Klg.dll".
std::string_view ModuleFileName(PointModule module);

/// "W_" and the key in capitals: the point's name in Chinese characters.
std::string CharactersPicture(std::string_view key);

/// "B_" and the key in capitals: where the point lies.
std::string LocationPicture(std::string_view key);

}  // namespace korvel
