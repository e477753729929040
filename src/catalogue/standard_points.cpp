#include "catalogue/standard_points.h"

#include <algorithm>
#include <string>

#include "text/edition.h"

namespace korvel {
namespace {

// "Zúsānlǐ (ST36)" for every point, in the table's order, made once from its parts.
const std::array<std::string, kStandardPoints.size()>& EnglishNames() {
  static const std::array<std::string, kStandardPoints.size()> names = [] {
    std::array<std::string, kStandardPoints.size()> made;
    for (std::size_t i = 0; i < kStandardPoints.size(); ++i)
      made[i] = std::string(kStandardPoints[i].pinyinTones) + " (" + std::string(kStandardPoints[i].who) + ")";
    return made;
  }();
  return names;
}

}  // namespace

std::string_view PointName(const StandardPoint& point) {
  if (CurrentEdition() == Edition::Russian) return point.russianName;
  const auto found = std::find_if(kStandardPoints.begin(), kStandardPoints.end(),
                                  [&](const StandardPoint& p) { return p.who == point.who; });
  if (found == kStandardPoints.end()) return point.russianName;  // not one of the table's: no English form
  return EnglishNames()[static_cast<std::size_t>(found - kStandardPoints.begin())];
}

}  // namespace korvel
