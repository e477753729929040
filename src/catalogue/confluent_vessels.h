#pragma once
// The eight confluent points, the extraordinary vessel each one opens, and the four pairs
// of points whose vessels meet in the same places. The tortoise and the flying eight
// methods show the vessel of the point they open and the point used with it, the eight
// vessels table lists the pairs row by row, the planner finds a point by its partner: all
// read them from here, so they can never disagree.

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
