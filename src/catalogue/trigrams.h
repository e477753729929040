#pragma once
// The eight trigrams by their pictures in Klg.dll and their Russian names. The methods
// of the confluent points bind them to the confluent points each in its own way.

#include <array>
#include <string_view>

#include "catalogue/modules.h"

namespace korvel {

/// The module that holds the trigrams' pictures.
inline constexpr Module kTrigramModule = Module::Klg;

struct Trigram {
  std::string_view picture;  ///< in Klg.dll, "T_QIAN"
  std::string_view name;     ///< "Цянь"
};

inline constexpr std::array<Trigram, 8> kTrigrams{{
    {"T_QIAN", "Цянь"},
    {"T_DUI", "Дуй"},
    {"T_LI", "Ли"},
    {"T_ZHEN", "Чжэнь"},
    {"T_XUN", "Сюнь"},
    {"T_KAN", "Кань"},
    {"T_GEN", "Гэнь"},
    {"T_KUN", "Кунь"},
}};

/// The Russian name of a trigram picture, "Кань" for "T_KAN"; empty for any other name.
constexpr std::string_view TrigramName(std::string_view picture) {
  for (const Trigram& trigram : kTrigrams)
    if (trigram.picture == picture) return trigram.name;
  return {};
}

}  // namespace korvel
