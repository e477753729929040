#include "picturegen/atlas.h"

#include <algorithm>
#include <utility>

namespace korvel::picturegen {

const Region* Atlas::region(const QString& name) const {
  const auto found =
      std::find_if(regions.begin(), regions.end(), [&name](const Region& region) { return region.name == name; });
  return found == regions.end() ? nullptr : &*found;
}

const Location* Atlas::location(const QString& key) const {
  const auto found = std::find_if(locations.begin(), locations.end(),
                                  [&key](const Location& location) { return location.key == key; });
  return found == locations.end() ? nullptr : &*found;
}

QString ReadAtlas(const QString& regionPath, const QString& locationPath, Atlas& atlas) {
  RegionFile regionFile = ReadRegionFile(regionPath);
  if (!regionFile.error.isEmpty()) {
    return regionFile.error;
  }
  LocationTable locationTable = ReadLocationTable(locationPath);
  if (!locationTable.error.isEmpty()) {
    return locationTable.error;
  }
  atlas = {std::move(regionFile.regions), std::move(locationTable.locations)};
  for (const Location& location : std::as_const(atlas.locations)) {
    if (atlas.region(location.region) == nullptr) {
      return QStringLiteral("%1: %2 lies on '%3', which %4 does not draw")
          .arg(locationPath, location.key, location.region, regionPath);
    }
    if (atlas.location(location.key) != &location) {
      return QStringLiteral("%1: %2 is given twice").arg(locationPath, location.key);
    }
  }
  return {};
}

}  // namespace korvel::picturegen
