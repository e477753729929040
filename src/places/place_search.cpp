#include "places/place_search.h"

#include <QChar>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "places/place_table.h"
#include "text/edition.h"
#include "text/utf8.h"

namespace korvel {
namespace {

// How well a place answers a query; a smaller rank comes first.
enum class Match { NameStart, WordStart, InName, Country, None };

bool JoinsWords(QChar c) { return c.isSpace() || c == u'-' || c == u'.' || c == u'\'' || c == u'’'; }

Match MatchOfName(const QString& name, const QString& query) {
  const qsizetype at = name.indexOf(query);
  if (at < 0) return Match::None;
  if (at == 0) return Match::NameStart;
  if (name.contains(u' ' + query)) return Match::WordStart;
  return Match::InName;
}

Match MatchOf(const Place& place, const QString& query) {
  const Match match = std::min(MatchOfName(PlaceSearchKey(Utf8(place.russian)), query),
                               MatchOfName(PlaceSearchKey(Utf8(place.english)), query));
  if (match != Match::None) return match;
  const bool inCountry =
      PlaceSearchKey(Utf8(place.country)).contains(query) || PlaceSearchKey(Utf8(place.englishCountry)).contains(query);
  return inCountry ? Match::Country : Match::None;
}

// The table in the order of the English names, as compared by the search, for a list an
// English reader runs down; made once, on first asking.
std::span<const Place> PlacesInEnglishOrder() {
  static const std::vector<Place> places = [] {
    std::vector<Place> sorted(std::begin(kPlaces), std::end(kPlaces));
    std::stable_sort(sorted.begin(), sorted.end(), [](const Place& a, const Place& b) {
      return PlaceSearchKey(Utf8(a.english)) < PlaceSearchKey(Utf8(b.english));
    });
    return sorted;
  }();
  return places;
}

}  // namespace

std::span<const Place> AllPlaces() {
  return CurrentEdition() == Edition::English ? PlacesInEnglishOrder() : std::span<const Place>(kPlaces);
}

std::string_view ShownName(const Place& place) {
  return CurrentEdition() == Edition::English ? place.english : place.russian;
}

std::string_view ShownCountry(const Place& place) {
  return CurrentEdition() == Edition::English ? place.englishCountry : place.country;
}

QString PlaceSearchKey(QStringView text) {
  const QString letters = text.toString().normalized(QString::NormalizationForm_D).toCaseFolded();
  QString key;
  key.reserve(letters.size());
  for (const QChar c : letters) {
    if (c.category() == QChar::Mark_NonSpacing) continue;  // the accents NFD split off
    if (JoinsWords(c)) {
      if (!key.isEmpty() && !key.endsWith(u' ')) key += u' ';
      continue;
    }
    key += c == u'ё' ? u'е' : c;
  }
  if (key.endsWith(u' ')) key.chop(1);
  return key;
}

std::vector<const Place*> FindPlaces(QStringView query) {
  const QString key = PlaceSearchKey(query);
  struct Found {
    Match match;
    const Place* place;
  };
  std::vector<Found> found;
  for (const Place& place : AllPlaces()) {
    const Match match = key.isEmpty() ? Match::NameStart : MatchOf(place, key);
    if (match != Match::None) found.push_back({match, &place});
  }
  if (!key.isEmpty())
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
      if (a.match != b.match) return a.match < b.match;
      return a.place->population > b.place->population;
    });
  std::vector<const Place*> places;
  places.reserve(found.size());
  for (const Found& f : found) places.push_back(f.place);
  return places;
}

const Place* PlaceAt(QStringView russian, double longitude) {
  // The settings write the table's longitude back as text, which may round its last digit.
  constexpr double kSamePlace = 1e-6;
  for (const Place& place : AllPlaces())
    if (Utf8(place.russian) == russian && std::abs(place.longitude - longitude) < kSamePlace) return &place;
  return nullptr;
}

}  // namespace korvel
