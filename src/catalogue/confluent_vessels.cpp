#include "catalogue/confluent_vessels.h"

#include "text/edition.h"

namespace korvel {

std::string_view VesselOf(std::string_view key) {
  for (const ConfluentVessel& row : kConfluentVessels)
    if (row.key == key) return CurrentEdition() == Edition::English ? row.englishName : row.russianName;
  return {};
}

PointResources ConfluentCardResources(std::string_view key) {
  const CataloguePoint& point = *FindPoint(key);
  return {PointName(point),     point.characters,       ModuleFileName(Module::Klg),
          ConfluentCardId(key), CharactersPicture(key), LocationPicture(key)};
}

}  // namespace korvel
