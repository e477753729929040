#include "catalogue/point_catalogue.h"

#include "catalogue/point_resources.h"
#include "catalogue/standard_points.h"
#include "text/edition.h"

namespace korvel {
namespace {

std::string Picture(std::string_view prefix, std::string_view key) {
  std::string name(prefix);
  for (const char c : key) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return name;
}

}  // namespace

std::string_view PointName(const CataloguePoint& point) {
  if (CurrentEdition() == Edition::Russian) return point.russianName;
  return PointName(*StandardPointOf(point));
}

std::string_view ShortName(const CataloguePoint& point) {
  if (CurrentEdition() == Edition::Russian) return point.russianName.substr(0, point.russianName.find(" ("));
  return StandardPointOf(point)->pinyinTones;
}

std::string CharactersPicture(std::string_view key) { return Picture("W_", key); }
std::string LocationPicture(std::string_view key) {
  std::string name = Picture("B_", key);
  if (CurrentEdition() == Edition::English) name += kEnglishPictureSuffix;
  return name;
}

PointResources CataloguedResources(const CataloguePoint& point) {
  return {PointName(point),
          point.characters,
          ModuleFileName(point.module),
          point.descriptionId,
          CharactersPicture(point.key),
          LocationPicture(point.key)};
}

}  // namespace korvel
