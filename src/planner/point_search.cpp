#include "planner/point_search.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "text/edition.h"
#include "text/utf8.h"

namespace korvel {
namespace {

constexpr std::size_t kMaxSuggestions = 5;

// Pinyin vowels with their tone marks, and the plain vowel each stands for.
struct ToneVowel {
  char32_t marked;
  char32_t plain;
};
constexpr std::array<ToneVowel, 50> kToneVowels{{
    {U'ā', U'a'}, {U'á', U'a'}, {U'ǎ', U'a'}, {U'à', U'a'}, {U'ē', U'e'}, {U'é', U'e'}, {U'ě', U'e'}, {U'è', U'e'},
    {U'ī', U'i'}, {U'í', U'i'}, {U'ǐ', U'i'}, {U'ì', U'i'}, {U'ō', U'o'}, {U'ó', U'o'}, {U'ǒ', U'o'}, {U'ò', U'o'},
    {U'ū', U'u'}, {U'ú', U'u'}, {U'ǔ', U'u'}, {U'ù', U'u'}, {U'ǖ', U'u'}, {U'ǘ', U'u'}, {U'ǚ', U'u'}, {U'ǜ', U'u'},
    {U'ü', U'u'}, {U'Ā', U'a'}, {U'Á', U'a'}, {U'Ǎ', U'a'}, {U'À', U'a'}, {U'Ē', U'e'}, {U'É', U'e'}, {U'Ě', U'e'},
    {U'È', U'e'}, {U'Ī', U'i'}, {U'Í', U'i'}, {U'Ǐ', U'i'}, {U'Ì', U'i'}, {U'Ō', U'o'}, {U'Ó', U'o'}, {U'Ǒ', U'o'},
    {U'Ò', U'o'}, {U'Ū', U'u'}, {U'Ú', U'u'}, {U'Ǔ', U'u'}, {U'Ù', U'u'}, {U'Ǖ', U'u'}, {U'Ǘ', U'u'}, {U'Ǚ', U'u'},
    {U'Ǜ', U'u'}, {U'Ü', U'u'},
}};

// Cyrillic letters that look like the Latin ones of the channel codes.
struct LookAlike {
  char32_t cyrillic;
  char32_t latin;
};
constexpr std::array<LookAlike, 6> kCodeLookAlikes{
    {{U'е', U'e'}, {U'с', U'c'}, {U'р', U'p'}, {U'т', U't'}, {U'м', U'm'}, {U'в', U'b'}}};

// The other names of the WHO's channel codes, as English books write them: SJ3, LV3.
struct CodeAlias {
  std::u32string_view alias;
  std::u32string_view who;
};
constexpr std::array<CodeAlias, 4> kCodeAliases{{{U"sj", U"te"}, {U"th", U"te"}, {U"lv", U"lr"}, {U"ub", U"bl"}}};

// What the comparison ignores: hyphens, spaces, the dot and brackets of a code, the
// apostrophe between pinyin syllables.
bool Ignored(char32_t c) {
  return c == U'-' || c == U' ' || c == U'\t' || c == U'.' || c == U'(' || c == U')' || c == U'\'' || c == U'\u2019' ||
         c == U'\u2010' || c == U'\u2011' || c == U'\u2013' || c == U'\u00A0';
}

// Capitals to small letters; ё and э to е, which names are also typed with.
char32_t FoldLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (c >= U'А' && c <= U'Я') c = c - U'А' + U'а';
  if (c == U'Ё' || c == U'ё' || c == U'э') return U'е';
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

// The WHO code a typed code means: "st36" as typed, "te3" for "sj3".
std::u32string WhoCode(std::u32string latin) {
  for (const CodeAlias& code : kCodeAliases)
    if (latin.size() > code.alias.size() && latin.starts_with(code.alias) && latin[code.alias.size()] >= U'0' &&
        latin[code.alias.size()] <= U'9')
      return std::u32string(code.who) + latin.substr(code.alias.size());
  return latin;
}

// The forms of a point that a typed text is compared with, each folded.
struct PointForms {
  const StandardPoint* point;
  std::array<std::u32string, 4> names;     ///< the Russian name, the pinyin, the characters simplified and traditional
  std::array<std::u32string, 2> codes;     ///< "e36", "st36"
  std::array<std::u32string, 2> displays;  ///< the names shown in either edition: "цзусаньлиe36", "zusanlist36"
};

const std::vector<PointForms>& AllForms() {
  static const std::vector<PointForms> forms = [] {
    std::vector<PointForms> all;
    all.reserve(kStandardPoints.size());
    // The pinyin with tone marks folds to the one without. Both editions' names are
    // accepted in either: a name copied from the other edition still finds its point.
    for (const StandardPoint& point : kStandardPoints)
      all.push_back({&point,
                     {Fold(RussianName(point)), Fold(point.pinyin), Fold(point.simplified), Fold(point.traditional)},
                     {Fold(RussianCode(point)), Fold(point.who)},
                     {Fold(point.russianName), Fold(point.pinyinTones) + Fold(point.who)}});
    return all;
  }();
  return forms;
}

bool BeginsWith(const std::u32string& form, const std::u32string& text) {
  return form.size() >= text.size() && std::equal(text.begin(), text.end(), form.begin());
}

bool NameBeginsWith(const PointForms& forms, const std::u32string& text) {
  const auto begins = [&](const std::u32string& name) { return BeginsWith(name, text); };
  return std::any_of(forms.names.begin(), forms.names.end(), begins) ||
         std::any_of(forms.displays.begin(), forms.displays.end(), begins);
}

bool CodeBeginsWith(const PointForms& forms, const std::u32string& latin) {
  return BeginsWith(forms.codes[0], latin) || BeginsWith(forms.codes[1], WhoCode(latin));
}

bool Names(const PointForms& forms, const std::u32string& text, const std::u32string& latin) {
  return std::find(forms.names.begin(), forms.names.end(), text) != forms.names.end() ||
         std::find(forms.displays.begin(), forms.displays.end(), text) != forms.displays.end() ||
         forms.codes[0] == latin || forms.codes[1] == WhoCode(latin);
}

// In the order of the names the edition shows: the Russian ones as they are written, the
// pinyin as if without its tone marks, which would otherwise sort "Tàiyǐ" after "Tàiyuān".
std::vector<const StandardPoint*> ByDisplayName(std::vector<const StandardPoint*> points) {
  if (CurrentEdition() == Edition::Russian) {
    std::sort(points.begin(), points.end(),
              [](const StandardPoint* a, const StandardPoint* b) { return a->russianName < b->russianName; });
    return points;
  }
  const auto key = [](const StandardPoint* p) { return std::pair(Fold(p->pinyin), p->who); };
  std::sort(points.begin(), points.end(),
            [&](const StandardPoint* a, const StandardPoint* b) { return key(a) < key(b); });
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
// (two edits at least, and fewer than the text has letters), closest first.
std::vector<const StandardPoint*> ClosestPoints(const std::u32string& text) {
  const std::size_t allowed = std::min(std::max<std::size_t>(2, text.size() / 3), text.size() - 1);
  std::vector<std::pair<std::size_t, const StandardPoint*>> near;
  for (const PointForms& forms : AllForms()) {
    const std::size_t distance = std::min(EditDistance(text, forms.names[0]), EditDistance(text, forms.names[1]));
    if (distance <= allowed) near.emplace_back(distance, forms.point);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const StandardPoint*> closest;
  for (std::size_t i = 0; i < near.size() && i < kMaxSuggestions; ++i) closest.push_back(near[i].second);
  return closest;
}

// Several points, by display name, at most five of them.
PointSearch Suggesting(std::vector<const StandardPoint*> points) {
  points = ByDisplayName(std::move(points));
  const bool several = points.size() > 1;
  if (points.size() > kMaxSuggestions) points.resize(kMaxSuggestions);
  return {nullptr, std::move(points), several};
}

}  // namespace

PointSearch SearchPoint(std::string_view text) {
  const std::u32string folded = Fold(text);
  if (folded.empty()) return {};
  const std::u32string latin = LatinLookAlikes(folded);
  std::vector<const StandardPoint*> exact;
  std::vector<const StandardPoint*> beginning;
  for (const PointForms& forms : AllForms()) {
    if (Names(forms, folded, latin)) exact.push_back(forms.point);
    if (NameBeginsWith(forms, folded)) beginning.push_back(forms.point);
  }
  if (exact.size() == 1) return {exact.front(), {}};
  if (!exact.empty()) return Suggesting(std::move(exact));
  if (!beginning.empty()) return Suggesting(std::move(beginning));
  return {nullptr, ClosestPoints(folded)};
}

std::vector<std::string> PrescriptionParts(std::string_view text) {
  std::vector<std::string> parts;
  std::string part;
  const auto finish = [&] {
    if (!Fold(part).empty()) parts.push_back(part);
    part.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ',' || text[i] == ';') {
      finish();
      continue;
    }
    // The full-width comma U+FF0C and semicolon U+FF1B of Chinese text.
    if (text.substr(i, 3) == "\uFF0C" || text.substr(i, 3) == "\uFF1B") {
      finish();
      i += 2;
      continue;
    }
    part += text[i];
  }
  finish();
  return parts;
}

std::string NotOpenedText(const StandardPoint& point) {
  return QCoreApplication::translate("korvel::PointSearch",
                                     "%1 не открывается ни одним из четырех методов: они открывают только пять "
                                     "шу-точек, точки-юань и восемь точек слияния.")
      .arg(Utf8(PointName(point)))
      .toStdString();
}

std::vector<const StandardPoint*> PointsBeginningWith(std::string_view text) {
  const std::u32string folded = Fold(text);
  const std::u32string latin = LatinLookAlikes(folded);
  std::vector<const StandardPoint*> points;
  for (const PointForms& forms : AllForms())
    if (NameBeginsWith(forms, folded) || CodeBeginsWith(forms, latin)) points.push_back(forms.point);
  return ByDisplayName(std::move(points));
}

}  // namespace korvel
