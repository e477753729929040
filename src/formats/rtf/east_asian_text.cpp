#include "formats/rtf/east_asian_text.h"

#include <algorithm>
#include <iterator>

namespace korvel::rtf {

namespace {

struct Range {
  char16_t first;
  char16_t last;
};

// Sorted, for binary search; from the Unicode blocks of the scripts.
constexpr Range kEastAsian[] = {
    {0x1100, 0x11FF},  // Hangul Jamo
    {0x2E80, 0x2FDF},  // CJK and Kangxi radicals
    {0x2FF0, 0x9FFF},  // ideographic description, CJK symbols and punctuation, kana, CJK ideographs
    {0xA000, 0xA4CF},  // Yi
    {0xAC00, 0xD7AF},  // Hangul syllables
    {0xD840, 0xD8BF},  // high surrogates of the ideographs of planes 2 and 3
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFE30, 0xFE4F},  // CJK compatibility forms
    {0xFF00, 0xFFEF},  // half-width and full-width forms
};

constexpr bool IsSorted() {
  for (std::size_t i = 1; i < std::size(kEastAsian); ++i)
    if (!(kEastAsian[i - 1].last < kEastAsian[i].first)) return false;
  return true;
}
static_assert(IsSorted(), "kEastAsian must be sorted and not overlap");

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool IsEastAsian(char16_t c) {
  const auto* range = std::lower_bound(std::begin(kEastAsian), std::end(kEastAsian), c,
                                       [](const Range& r, char16_t key) { return r.last < key; });
  return range != std::end(kEastAsian) && range->first <= c;
}

// A low surrogate goes with the high one before it.
std::size_t SameScriptRun(std::u16string_view text) {
  if (text.empty()) return 0;
  const bool eastAsian = IsEastAsian(text.front());
  std::size_t length = 1;
  while (length < text.size() && (IsLowSurrogate(text[length]) || IsEastAsian(text[length]) == eastAsian)) ++length;
  return length;
}

}  // namespace korvel::rtf
