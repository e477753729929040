#pragma once

#include <string_view>
#include <vector>

#include "catalogue/point_catalogue.h"

namespace korvel {

/// What a typed text names: one point, or the points it may mean.
struct PointSearch {
  const CataloguePoint* point = nullptr;           ///< the one point meant, when there is one
  std::vector<const CataloguePoint*> suggestions;  ///< otherwise the closest points, best first, at most five
  bool ambiguous = false;  ///< the text names or begins several points, and the suggestions are some of them
};

/// Finds a catalogued point by what a person types: its Russian name with or without
/// hyphens, in any case, е for ё («цзу сань ли»); its channel code («E.36», «E36», with
/// a Cyrillic е); its characters («足三里»); its pinyin without tones or with tone marks
/// («zusanli», «zú sān lǐ»); or its display name. A name, pinyin or characters may be cut
/// short as long as only one point begins so; a code must be whole. An unknown text gets
/// the points whose names or pinyin lie closest to it.
PointSearch SearchPoint(std::string_view text);

/// Every point whose name, pinyin, characters, code or display name begins with the
/// text, by display name: the completions of a point field.
std::vector<const CataloguePoint*> PointsBeginningWith(std::string_view text);

}  // namespace korvel
