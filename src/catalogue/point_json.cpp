#include "catalogue/point_json.h"

#include "catalogue/confluent_vessels.h"
#include "catalogue/point_catalogue.h"
#include "text/utf8.h"

namespace korvel {

QJsonObject CataloguedPointJson(std::string_view key) {
  const CataloguePoint& point = *FindPoint(key);
  return {{"point", Utf8(point.displayName)},
          {"key", Utf8(key)},
          {"module", Utf8(ModuleFileName(point.module))},
          {"descriptionId", point.descriptionId}};
}

QJsonObject ConfluentPointJson(std::string_view key) {
  const PointResources card = ConfluentCardResources(key);
  return {{"point", Utf8(card.name)},
          {"key", Utf8(key)},
          {"module", Utf8(card.module)},
          {"descriptionId", card.descriptionId}};
}

}  // namespace korvel
