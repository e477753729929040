#pragma once
// What the program reads of its modules, taken from its own tables: every catalogued
// point in the module the catalogue names, and the eight confluent points in Klg.dll,
// where the tortoise window reads them (Houxi and Zulinqi there a second time).

#include <QList>
#include <QString>
#include <string_view>

#include "catalogue/point_catalogue.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"

namespace korvel::testing {

struct PointRead {
  QString module;
  int descriptionId;
  QString key;
  QString code;  ///< the channel code of the display name, "E.36"
  QString characters;
  QString location;

  friend bool operator==(const PointRead& a, const PointRead& b) {
    return a.module == b.module && a.descriptionId == b.descriptionId;
  }
};

inline QString CodeOf(std::string_view russianName) {
  const QString name = Utf8(russianName);
  const qsizetype open = name.indexOf(u'(');
  return name.mid(open + 1, name.indexOf(u')') - open - 1);
}

inline QList<PointRead> PointsTheProgramReads() {
  QList<PointRead> points;
  const auto add = [&](const PointRead& point) {
    if (!points.contains(point)) points << point;
  };
  for (const CataloguePoint& point : kPointCatalogue)
    add({Utf8(ModuleFileName(point.module)), point.descriptionId, Utf8(point.key), CodeOf(point.russianName),
         QString::fromStdString(CharactersPicture(point.key)), QString::fromStdString(LocationPicture(point.key))});
  for (const ConfluentPoint& point : kConfluentPoints)
    add({QStringLiteral("Klg.dll"), point.descriptionId, Utf8(point.key), CodeOf(point.label), Utf8(point.characters),
         Utf8(point.figure)});
  return points;
}

}  // namespace korvel::testing
