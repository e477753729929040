#pragma once

#include <QList>
#include <QString>

#include "picturegen/location_table.h"
#include "picturegen/region_file.h"

class QFont;

namespace korvel::picturegen {

/// The region drawings and where every point lies on them: what the "location" kind
/// draws from.
struct Atlas {
  QList<Region> regions;
  QList<Location> locations;

  /// nullptr when there is none of that name or key.
  const Region* region(const QString& name) const;
  const Location* location(const QString& key) const;
};

/// Reads both files into `atlas`, in the language of the table of words at `wordsPath`
/// when one is given (TranslateAtlas); returns why it could not, including a location on
/// a region the file does not draw, a key given twice, or a picture whose texts would
/// cover one another or the mark when drawn with `labelFamily` (see FindClash). Empty on
/// success.
QString ReadAtlas(const QString& regionPath, const QString& locationPath, const QString& wordsPath,
                  const QFont& labelFamily, Atlas& atlas);

}  // namespace korvel::picturegen
