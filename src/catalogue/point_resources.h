#pragma once

#include <string>
#include <string_view>

#include "catalogue/point_catalogue.h"

namespace korvel {

/// Everything that shows one point in a window: where its description and its two
/// pictures are read, and what a screen reader says for the pictures.
struct PointResources {
  std::string_view name;        ///< "Шао-хай (C.3)", as PointName gives it
  std::string_view characters;  ///< "少海", as its characters picture draws them
  std::string_view module;      ///< the module of the description and both pictures
  int descriptionId = 0;
  std::string charactersPicture;  ///< "W_SHAOHAI"
  std::string locationPicture;    ///< "B_SHAOHAI"
};

/// A catalogued point as its own module describes it, as the point card shows it.
PointResources CataloguedResources(const CataloguePoint& point);

}  // namespace korvel
