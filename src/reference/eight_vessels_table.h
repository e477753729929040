#pragma once
// The eight confluent points of the extraordinary vessels, in four pairs that meet in
// the same places. Each row names a point of the catalogue, whose button shows its full
// display name; the vessel of the point is the one the tortoise method shows for it.
// TBaMai lays the table out and opens the point card of a row when it is clicked.

#include <array>
#include <string_view>

#include "reference/point_catalogue.h"
#include "tortoise/linggui.h"

namespace korvel {

// X(row, key, vessel label, its frame), rows 1 to 8. The window's point buttons and
// their handlers are generated from this list. Row 7's vessel is Label11, row 8's Label10.
// clang-format off
#define KORVEL_EIGHT_VESSELS(X)     \
  X(1, GongSun, "Label4", "Bevel1") \
  X(2, NeiGuan, "Label5", "Bevel2") \
  X(3, Zulinqi, "Label6", "Bevel3") \
  X(4, WaiGuan, "Label7", "Bevel4") \
  X(5, Houxi, "Label8", "Bevel5")   \
  X(6, ShenMai, "Label9", "Bevel6") \
  X(7, LieQue, "Label11", "Bevel7") \
  X(8, ZhaoHai, "Label10", "Bevel8")
// clang-format on

struct VesselRow {
  int row;
  std::string_view key;
  const char* vesselLabel;
  const char* vesselBevel;
};

#define KORVEL_VESSEL_ROW(row, key, label, bevel) VesselRow{row, #key, label, bevel},
inline constexpr std::array kVesselRows{KORVEL_EIGHT_VESSELS(KORVEL_VESSEL_ROW)};
#undef KORVEL_VESSEL_ROW

/// The places where the two points of a pair meet, beside rows firstRow and firstRow + 1.
struct VesselPair {
  int firstRow;
  std::string_view places;
  const char* label;
  const char* bevel;
};

// Label15 holds pair 3 and Label14 pair 4.
inline constexpr std::array<VesselPair, 4> kVesselPairs{{
    {1, "желудок, сердце, грудь", "Label12", "Bevel9"},
    {3, "плечи, шея, за ушами наружные углы глаз", "Label13", "Bevel10"},
    {5, "лопатки, шея, уши, внутренние углы глаз", "Label15", "Bevel11"},
    {7, "горло, легкие, диафрагма", "Label14", "Bevel12"},
}};

/// A column heading with its label and frame.
struct VesselHeading {
  std::string_view text;
  const char* label;
  const char* bevel;
};

inline constexpr std::array<VesselHeading, 3> kVesselHeadings{{
    {"Точки", "Label1", "Bevel13"},
    {"Сосуды", "Label2", "Bevel14"},
    {"Места схождения (болезни)", "Label3", "Bevel15"},
}};

/// The vessel the tortoise method shows for a point, or empty for a point it does not open.
constexpr std::string_view VesselOf(std::string_view key) {
  for (const ConfluentPoint& point : kConfluentPoints)
    if (point.key == key) return point.vessel;
  return {};
}

/// The catalogue entry of a row's point.
constexpr const CataloguePoint& PointOf(const VesselRow& row) { return *FindPoint(row.key); }

namespace eight_vessels_checks {

constexpr bool EveryRowHasPointAndVessel() {
  for (const VesselRow& row : kVesselRows)
    if (!IsCatalogued(row.key) || VesselOf(row.key).empty()) return false;
  return true;
}

static_assert(kVesselRows.size() == 8);
static_assert(EveryRowHasPointAndVessel());

}  // namespace eight_vessels_checks

}  // namespace korvel
