#pragma once
// The eight confluent points of the extraordinary vessels, in four pairs that meet in
// the same places. Each row names a point of the catalogue, whose button shows its full
// display name beside the vessel the point opens. The eight vessels window lays the
// table out and asks for the point card of a row when it is clicked.

#include <QtGlobal>
#include <array>
#include <string_view>

#include "catalogue/confluent_vessels.h"
#include "catalogue/point_catalogue.h"

namespace korvel {

constexpr int kVesselRows = 8;

/// The points of rows 1 to 8: the pairs one after another, so rows 1 and 2, 3 and 4, …
/// form the pairs.
inline constexpr std::array<std::string_view, kVesselRows> kVesselRowKeys = [] {
  std::array<std::string_view, kVesselRows> keys;
  for (std::size_t pair = 0; pair < kConfluentPairs.size(); ++pair) {
    keys[2 * pair] = kConfluentPairs[pair].first;
    keys[2 * pair + 1] = kConfluentPairs[pair].second;
  }
  return keys;
}();

/// The places where the two points of each pair meet, pair by pair. These and the headings
/// are translated in the context "korvel::EightVesselsTable".
inline constexpr std::array<std::string_view, kVesselRows / 2> kVesselPairPlaces{
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "желудок, сердце, грудь"),
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "плечи, шея, щеки, за ушами, наружные углы глаз"),
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "лопатки, шея, уши, внутренние углы глаз"),
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "горло, легкие, грудь, диафрагма"),
};

/// The column headings: points, vessels, places.
inline constexpr std::array<std::string_view, 3> kVesselHeadings{
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "Точки"),
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "Сосуды"),
    QT_TRANSLATE_NOOP("korvel::EightVesselsTable", "Места схождения (болезни)"),
};

/// The catalogue entry of a row's point, row 1..8.
constexpr const CataloguePoint& VesselRowPoint(int row) {
  return *FindPoint(kVesselRowKeys[static_cast<std::size_t>(row - 1)]);
}

namespace eight_vessels_checks {

constexpr bool EveryRowHasPointAndVessel() {
  for (const std::string_view key : kVesselRowKeys)
    if (!IsCatalogued(key) || !OpensVessel(key)) return false;
  return true;
}

static_assert(EveryRowHasPointAndVessel());

}  // namespace eight_vessels_checks

}  // namespace korvel
