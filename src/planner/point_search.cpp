#include "planner/point_search.h"

#include <algorithm>
#include <array>
#include <string>

namespace korvel {
namespace {

constexpr std::size_t kMaxSuggestions = 5;

// Pinyin vowels with their tone marks, and the plain vowel each stands for.
struct ToneVowel {
  char32_t marked;
  char32_t plain;
};
constexpr std::array<ToneVowel, 25> kToneVowels{{
    {U'ā', U'a'}, {U'á', U'a'}, {U'ǎ', U'a'}, {U'à', U'a'}, {U'ē', U'e'}, {U'é', U'e'}, {U'ě', U'e'},
    {U'è', U'e'}, {U'ī', U'i'}, {U'í', U'i'}, {U'ǐ', U'i'}, {U'ì', U'i'}, {U'ō', U'o'}, {U'ó', U'o'},
    {U'ǒ', U'o'}, {U'ò', U'o'}, {U'ū', U'u'}, {U'ú', U'u'}, {U'ǔ', U'u'}, {U'ù', U'u'}, {U'ǖ', U'u'},
    {U'ǘ', U'u'}, {U'ǚ', U'u'}, {U'ǜ', U'u'}, {U'ü', U'u'},
}};

// Cyrillic letters that look like the Latin ones of the channel codes.
struct LookAlike {
  char32_t cyrillic;
  char32_t latin;
};
constexpr std::array<LookAlike, 6> kCodeLookAlikes{
    {{U'е', U'e'}, {U'с', U'c'}, {U'р', U'p'}, {U'т', U't'}, {U'м', U'm'}, {U'в', U'b'}}};

// What the comparison ignores: hyphens, spaces, the dot and brackets of a code.
bool Ignored(char32_t c) {
  return c == U'-' || c == U' ' || c == U'\t' || c == U'.' || c == U'(' || c == U')' || c == U'\u2010' ||
         c == U'\u2011' || c == U'\u2013' || c == U'\u00A0';
}

char32_t FoldLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (c >= U'А' && c <= U'Я') c = c - U'А' + U'а';
  if (c == U'Ё' || c == U'ё') return U'е';
  for (const ToneVowel& vowel : kToneVowels)
    if (vowel.marked == c) return vowel.plain;
  return c;
}

// UTF-8 to code points; a malformed byte stands for itself, so it matches nothing.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80         ? 1
                               : byte >> 5 == 0x6  ? 2
                               : byte >> 4 == 0xE  ? 3
                               : byte >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || i + length > text.size()) {
      out += static_cast<char32_t>(0xDC00 + byte);  // a lone surrogate: never a letter of a name
      ++i;
      continue;
    }
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += c;
    i += length;
  }
  return out;
}

std::u32string Fold(std::string_view text) {
  std::u32string folded;
  for (const char32_t c : Decode(text))
    if (!Ignored(c)) folded += FoldLetter(c);
  return folded;
}

std::u32string LatinLookAlikes(std::u32string text) {
  for (char32_t& c : text)
    for (const LookAlike& letter : kCodeLookAlikes)
      if (letter.cyrillic == c) c = letter.latin;
  return text;
}

// The forms of a point that a typed text is compared with, each folded.
struct PointForms {
  const CataloguePoint* point;
  std::array<std::u32string, 3> names;  ///< the Russian name, the pinyin, the characters
  std::u32string code;                  ///< "e36"
  std::u32string display;               ///< "цзусаньлиe36"
};

std::string_view CodeOf(const CataloguePoint& point) {
  const std::string_view name = point.displayName;
  const std::size_t open = name.find('(');
  return name.substr(open + 1, name.size() - open - 2);
}

const std::vector<PointForms>& AllForms() {
  static const std::vector<PointForms> forms = [] {
    std::vector<PointForms> all;
    // The catalogue's keys are the points' pinyin without tones.
    for (const CataloguePoint& point : kPointCatalogue)
      all.push_back({&point,
                     {Fold(ShortName(point)), Fold(point.key), Fold(point.characters)},
                     Fold(CodeOf(point)),
                     Fold(point.displayName)});
    return all;
  }();
  return forms;
}

bool BeginsWith(const std::u32string& form, const std::u32string& text) {
  return form.size() >= text.size() && std::equal(text.begin(), text.end(), form.begin());
}

bool NameBeginsWith(const PointForms& forms, const std::u32string& text) {
  return std::any_of(forms.names.begin(), forms.names.end(),
                     [&](const std::u32string& name) { return BeginsWith(name, text); }) ||
         BeginsWith(forms.display, text);
}

bool Names(const PointForms& forms, const std::u32string& text, const std::u32string& latin) {
  return std::find(forms.names.begin(), forms.names.end(), text) != forms.names.end() || forms.display == text ||
         forms.code == latin;
}

std::vector<const CataloguePoint*> ByDisplayName(std::vector<const CataloguePoint*> points) {
  std::sort(points.begin(), points.end(),
            [](const CataloguePoint* a, const CataloguePoint* b) { return a->displayName < b->displayName; });
  return points;
}

std::size_t EditDistance(const std::u32string& a, const std::u32string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The points whose Russian name or pinyin lie within a third of the text's length of it
// (two edits at least), closest first.
std::vector<const CataloguePoint*> ClosestPoints(const std::u32string& text) {
  const std::size_t allowed = std::max<std::size_t>(2, text.size() / 3);
  std::vector<std::pair<std::size_t, const CataloguePoint*>> near;
  for (const PointForms& forms : AllForms()) {
    const std::size_t distance = std::min(EditDistance(text, forms.names[0]), EditDistance(text, forms.names[1]));
    if (distance <= allowed) near.emplace_back(distance, forms.point);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const CataloguePoint*> closest;
  for (std::size_t i = 0; i < near.size() && i < kMaxSuggestions; ++i) closest.push_back(near[i].second);
  return closest;
}

PointSearch OneOrSuggestions(std::vector<const CataloguePoint*> points) {
  if (points.size() == 1) return {points.front(), {}};
  points = ByDisplayName(std::move(points));
  if (points.size() > kMaxSuggestions) points.resize(kMaxSuggestions);
  return {nullptr, std::move(points), true};
}

}  // namespace

PointSearch SearchPoint(std::string_view text) {
  const std::u32string folded = Fold(text);
  if (folded.empty()) return {};
  const std::u32string latin = LatinLookAlikes(folded);
  std::vector<const CataloguePoint*> exact;
  std::vector<const CataloguePoint*> beginning;
  for (const PointForms& forms : AllForms()) {
    if (Names(forms, folded, latin)) exact.push_back(forms.point);
    if (NameBeginsWith(forms, folded)) beginning.push_back(forms.point);
  }
  if (!exact.empty()) return OneOrSuggestions(std::move(exact));
  if (!beginning.empty()) return OneOrSuggestions(std::move(beginning));
  return {nullptr, ClosestPoints(folded)};
}

std::vector<const CataloguePoint*> PointsBeginningWith(std::string_view text) {
  const std::u32string folded = Fold(text);
  const std::u32string latin = LatinLookAlikes(folded);
  std::vector<const CataloguePoint*> points;
  for (const PointForms& forms : AllForms())
    if (NameBeginsWith(forms, folded) || BeginsWith(forms.code, latin)) points.push_back(forms.point);
  return ByDisplayName(std::move(points));
}

}  // namespace korvel
