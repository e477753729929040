#include "picturegen/atlas.h"

#include <QRectF>
#include <algorithm>
#include <utility>

#include "picturegen/atlas_words.h"
#include "picturegen/location_layout.h"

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

QString ReadAtlas(const QString& regionPath, const QString& locationPath, const QString& wordsPath,
                  const QFont& labelFamily, Atlas& atlas) {
  RegionFile regionFile = ReadRegionFile(regionPath);
  if (!regionFile.error.isEmpty()) {
    return regionFile.error;
  }
  LocationTable locationTable = ReadLocationTable(locationPath);
  if (!locationTable.error.isEmpty()) {
    return locationTable.error;
  }
  atlas = {std::move(regionFile.regions), std::move(locationTable.locations)};
  if (!wordsPath.isEmpty()) {
    if (const QString error = TranslateAtlas(wordsPath, atlas); !error.isEmpty()) {
      return error;
    }
  }
  for (const Location& location : std::as_const(atlas.locations)) {
    if (atlas.region(location.region) == nullptr) {
      return QStringLiteral("%1: %2 lies on '%3', which %4 does not draw")
          .arg(locationPath, location.key, location.region, regionPath);
    }
    if (atlas.location(location.key) != &location) {
      return QStringLiteral("%1: %2 is given twice").arg(locationPath, location.key);
    }
    const LocationLayout layout =
        LayOutLocation(QRectF(QPointF(), kLocationPictureSize), *atlas.region(location.region), location, labelFamily);
    if (const QString clash = FindClash(layout); !clash.isEmpty()) {
      return QStringLiteral("%1: %2 on %3: %4").arg(locationPath, location.key, location.region, clash);
    }
  }
  return {};
}

}  // namespace korvel::picturegen
