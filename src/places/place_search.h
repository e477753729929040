#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "places/place.h"

namespace korvel {

/// Every place of the list: in Russian alphabetical order, or in the English edition in
/// the order of the English names. A place's place in it is the same all the run.
std::span<const Place> AllPlaces();

/// The place's name and its country's as the edition shows them: «Москва», «Россия»; in
/// the English edition "Moscow", "Russia".
std::string_view ShownName(const Place& place);
std::string_view ShownCountry(const Place& place);

/// The text as the search compares it: in one case, «ё» as «е», letters without their
/// accents, and hyphens, dots and runs of spaces as one space, so that "санкт петербург",
/// "Sao Paulo" and "koln" find Санкт-Петербург, São Paulo and Köln.
QString PlaceSearchKey(QStringView text);

/// The places whose Russian or English name, or whose country's in either language,
/// holds the query, best first: a name that begins with it, then a name with a word that
/// does, then a name that holds it, then the country's cities; the larger city first
/// within each. An empty query finds every place in the order of AllPlaces.
std::vector<const Place*> FindPlaces(QStringView query);

/// The place of that Russian name at that longitude, as the settings keep a chosen place
/// (two cities may share a name); nothing when the list has no such place.
const Place* PlaceAt(QStringView russian, double longitude);

}  // namespace korvel
