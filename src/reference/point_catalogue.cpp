#include "reference/point_catalogue.h"

#include <algorithm>

namespace korvel {
namespace {

std::string Picture(std::string_view prefix, std::string_view key) {
  std::string name(prefix);
  for (const char c : key) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return name;
}

}  // namespace

const CataloguePoint* FindPoint(std::string_view key) {
  const auto found =
      std::find_if(kPointCatalogue.begin(), kPointCatalogue.end(), [&](const CataloguePoint& p) { return p.key == key; });
  return found == kPointCatalogue.end() ? nullptr : &*found;
}

std::string_view ModuleFileName(PointModule module) { return module == PointModule::Kzw ? "Kzw.dll" : "Klg.dll"; }

std::string CharactersPicture(std::string_view key) { return Picture("W_", key); }
std::string LocationPicture(std::string_view key) { return Picture("B_", key); }

}  // namespace korvel
