#pragma once
// The eight trigrams by their pictures in Klg.dll and their names, Russian and pinyin. The methods
// of the confluent points bind them to the confluent points each in its own way.

#include <algorithm>
#include <array>
#include <string_view>

#include "catalogue/modules.h"

namespace korvel {

/// The module that holds the trigrams' pictures.
inline constexpr Module kTrigramModule = Module::Klg;

struct Trigram {
  std::string_view picture;      ///< in Klg.dll, "T_QIAN"
  std::string_view russianName;  ///< "Цянь"; shown through TrigramName
  std::string_view englishName;  ///< "Qián"
};

inline constexpr std::array<Trigram, 8> kTrigrams{{
    {"T_QIAN", "Цянь", "Qián"},
    {"T_DUI", "Дуй", "Duì"},
    {"T_LI", "Ли", "Lí"},
    {"T_ZHEN", "Чжэнь", "Zhèn"},
    {"T_XUN", "Сюнь", "Xùn"},
    {"T_KAN", "Кань", "Kǎn"},
    {"T_GEN", "Гэнь", "Gèn"},
    {"T_KUN", "Кунь", "Kūn"},
}};

/// Whether a picture's name is one of the eight trigrams'.
constexpr bool IsTrigram(std::string_view picture) {
  return std::any_of(kTrigrams.begin(), kTrigrams.end(), [&](const Trigram& t) { return t.picture == picture; });
}

/// The name of a trigram picture in the edition of the run, "Кань" or "Kǎn" for "T_KAN";
/// empty for any other name.
std::string_view TrigramName(std::string_view picture);

}  // namespace korvel
