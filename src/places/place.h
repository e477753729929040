#pragma once
// The places a user can pick to count the double-hours by the sun there: a checked-in
// table from a public gazetteer (place_table.h, made by tools/placesgen) and a search
// over it by name (place_search.h). Plain data and Qt Core, no widgets.

#include <string_view>

namespace korvel {

/// A city of the list, as the gazetteer gives it.
struct Place {
  std::string_view russian;
  std::string_view english;
  std::string_view countryCode;  ///< ISO 3166
  std::string_view country;      ///< in Russian
  std::string_view englishCountry;
  double longitude = 0;   ///< degrees east, negative for west
  double latitude = 0;    ///< degrees north, negative for south
  std::string_view zone;  ///< the IANA time zone of its clocks
  int population = 0;
};

}  // namespace korvel
