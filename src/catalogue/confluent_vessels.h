#pragma once
// The eight confluent points and the extraordinary vessel each one opens. The tortoise
// method shows the vessel of the point it opens; the eight vessels table lists the same
// pairs. Both read them from here, so the two can never disagree.

#include <array>
#include <string_view>

#include "catalogue/point_catalogue.h"

namespace korvel {

struct ConfluentVessel {
  std::string_view key;  ///< the point in the catalogue
  std::string_view vessel;
};

inline constexpr std::array<ConfluentVessel, 8> kConfluentVessels{{
    {"ShenMai", "Ян-цяо-май"},
    {"ZhaoHai", "Инь-цяо-май"},
    {"WaiGuan", "Ян-вэй-май"},
    {"Zulinqi", "Дай-май"},
    {"GongSun", "Чун-май"},
    {"Houxi", "Ду-май"},
    {"NeiGuan", "Инь-вэй-май"},
    {"LieQue", "Жэнь-май"},
}};

/// The vessel a confluent point opens, or empty for any other point.
constexpr std::string_view VesselOf(std::string_view key) {
  for (const ConfluentVessel& row : kConfluentVessels)
    if (row.key == key) return row.vessel;
  return {};
}

static_assert([] {
  for (const ConfluentVessel& row : kConfluentVessels)
    if (!IsCatalogued(row.key)) return false;
  return true;
}());

}  // namespace korvel
