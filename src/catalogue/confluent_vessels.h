#pragma once
// The eight confluent points, the extraordinary vessel each one opens, and the four pairs
// of points whose vessels meet in the same places. The methods of the confluent points
// show the vessel of the point they open and the point used with it, the eight
// vessels table lists the pairs row by row, the planner finds a point by its partner: all
// read them from here, so they can never disagree. Klg.dll describes each of the eight as
// the opener of its vessel, and that card is the one both methods show, even for Хоу-си
// and Цзу-линь-ци, whose card in the catalogue is their five shu card from Kzw.dll.

#include <algorithm>
#include <array>
#include <string_view>

#include "catalogue/point_catalogue.h"
#include "catalogue/point_resources.h"

namespace korvel {

struct ConfluentVessel {
  std::string_view key;          ///< the point in the catalogue
  std::string_view russianName;  ///< of the vessel, "Ян-цяо-май"; shown through VesselOf
  std::string_view englishName;  ///< "Yang Heel Vessel", as the English help names it
  int card;                      ///< the string id of its card in Klg.dll, whose pictures are named as the catalogue's
};

inline constexpr std::array<ConfluentVessel, 8> kConfluentVessels{{
    {"ShenMai", "Ян-цяо-май", "Yang Heel Vessel", 101},
    {"ZhaoHai", "Инь-цяо-май", "Yin Heel Vessel", 102},
    {"WaiGuan", "Ян-вэй-май", "Yang Link Vessel", 103},
    {"Zulinqi", "Дай-май", "Belt Vessel", 104},
    {"GongSun", "Чун-май", "Thoroughfare Vessel", 106},
    {"Houxi", "Ду-май", "Governor Vessel", 107},
    {"NeiGuan", "Инь-вэй-май", "Yin Link Vessel", 108},
    {"LieQue", "Жэнь-май", "Conception Vessel", 109},
}};

/// Whether a point is one of the eight that open a vessel.
constexpr bool OpensVessel(std::string_view key) {
  return std::any_of(kConfluentVessels.begin(), kConfluentVessels.end(),
                     [&](const ConfluentVessel& row) { return row.key == key; });
}

/// The vessel a confluent point opens in the edition of the run, "Ян-цяо-май" or
/// "Yang Heel Vessel"; empty for any other point.
std::string_view VesselOf(std::string_view key);

/// The string id of a confluent point's card in Klg.dll, or 0 for any other point.
constexpr int ConfluentCardId(std::string_view key) {
  for (const ConfluentVessel& row : kConfluentVessels)
    if (row.key == key) return row.card;
  return 0;
}

/// A confluent point as its card in Klg.dll shows it; the key must be one of the eight.
PointResources ConfluentCardResources(std::string_view key);

/// Whether a confluent point is also one of the five shu points, whose own card (the
/// catalogue's) is then another than its confluent card.
constexpr bool HasFiveShuCard(std::string_view key) {
  // Not through FindPoint: GCC cannot compare its pointer with nullptr at compile time
  // under the sanitizers.
  return std::any_of(kPointCatalogue.begin(), kPointCatalogue.end(),
                     [&](const CataloguePoint& p) { return p.key == key && p.module == Module::Kzw; });
}

// The six points that only Klg.dll describes have their confluent card as their card.
static_assert([] {
  for (const ConfluentVessel& row : kConfluentVessels) {
    if (!IsCatalogued(row.key)) return false;
    if (!HasFiveShuCard(row.key) && FindPoint(row.key)->descriptionId != row.card) return false;
  }
  return true;
}());

/// Two confluent points used together, their vessels meeting in the same places.
struct ConfluentPair {
  std::string_view first;  ///< the point in the catalogue
  std::string_view second;
};

inline constexpr std::array<ConfluentPair, 4> kConfluentPairs{{
    {"GongSun", "NeiGuan"},
    {"Zulinqi", "WaiGuan"},
    {"Houxi", "ShenMai"},
    {"LieQue", "ZhaoHai"},
}};

/// The other point of a confluent point's pair, by key; empty for any other point.
constexpr std::string_view PairedConfluentPoint(std::string_view key) {
  for (const ConfluentPair& pair : kConfluentPairs) {
    if (pair.first == key) return pair.second;
    if (pair.second == key) return pair.first;
  }
  return {};
}

// Each of the eight points in one pair exactly.
static_assert([] {
  for (const ConfluentVessel& row : kConfluentVessels) {
    int pairs = 0;
    for (const ConfluentPair& pair : kConfluentPairs) pairs += (pair.first == row.key) + (pair.second == row.key);
    if (pairs != 1) return false;
  }
  return true;
}());

}  // namespace korvel
