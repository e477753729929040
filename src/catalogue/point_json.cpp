#include "catalogue/point_json.h"

#include "catalogue/confluent_vessels.h"
#include "catalogue/point_catalogue.h"
#include "text/utf8.h"

namespace korvel {

// The names in Russian whatever the edition: what a machine reads stays the same.
QJsonObject CataloguedPointJson(std::string_view key) {
  const CataloguePoint& point = *FindPoint(key);
  return {{"point", Utf8(point.russianName)},
          {"key", Utf8(key)},
          {"module", Utf8(ModuleFileName(point.module))},
          {"descriptionId", point.descriptionId}};
}

QJsonObject ConfluentPointJson(std::string_view key) {
  const PointResources card = ConfluentCardResources(key);
  return {{"point", Utf8(FindPoint(key)->russianName)},
          {"key", Utf8(key)},
          {"module", Utf8(card.module)},
          {"descriptionId", card.descriptionId}};
}

}  // namespace korvel
