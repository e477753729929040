#include "catalogue/confluent_vessels.h"

namespace korvel {

PointResources ConfluentCardResources(std::string_view key) {
  const CataloguePoint& point = *FindPoint(key);
  return {PointName(point),     point.characters,       ModuleFileName(Module::Klg),
          ConfluentCardId(key), CharactersPicture(key), LocationPicture(key)};
}

}  // namespace korvel
