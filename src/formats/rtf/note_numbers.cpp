#include "formats/rtf/note_numbers.h"

#include <array>
#include <string>

namespace korvel::rtf {

namespace {

/// Larger numbers are written in Arabic digits: a file may claim any number of notes.
constexpr int kLargestRoman = 3999;
constexpr int kLargestRepeated = 64;

std::u16string Arabic(int number) {
  std::u16string text;
  for (const char c : std::to_string(number)) text.push_back(static_cast<char16_t>(c));
  return text;
}

struct RomanDigit {
  int value;
  const char16_t* upper;
  const char16_t* lower;
};

constexpr std::array<RomanDigit, 13> kRomanDigits = {{{1000, u"M", u"m"},
                                                      {900, u"CM", u"cm"},
                                                      {500, u"D", u"d"},
                                                      {400, u"CD", u"cd"},
                                                      {100, u"C", u"c"},
                                                      {90, u"XC", u"xc"},
                                                      {50, u"L", u"l"},
                                                      {40, u"XL", u"xl"},
                                                      {10, u"X", u"x"},
                                                      {9, u"IX", u"ix"},
                                                      {5, u"V", u"v"},
                                                      {4, u"IV", u"iv"},
                                                      {1, u"I", u"i"}}};

std::u16string Roman(int number, bool upper) {
  if (number > kLargestRoman) return Arabic(number);
  std::u16string text;
  for (const RomanDigit& digit : kRomanDigits)
    for (; number >= digit.value; number -= digit.value) text += upper ? digit.upper : digit.lower;
  return text;
}

// Word's letters: a … z, then aa … zz, and so on.
std::u16string Letters(int number, char16_t first, int alphabet) {
  const int times = (number - 1) / alphabet + 1;
  if (times > kLargestRepeated) return Arabic(number);
  return std::u16string(static_cast<std::size_t>(times), static_cast<char16_t>(first + (number - 1) % alphabet));
}

constexpr std::u16string_view kChicagoSymbols = u"*†‡§";

}  // namespace

std::u16string NoteNumberText(int number, NoteNumbering numbering) {
  if (number < 1) return Arabic(number);
  switch (numbering) {
    case NoteNumbering::Arabic:
      return Arabic(number);
    case NoteNumbering::LowerAlpha:
      return Letters(number, u'a', 26);
    case NoteNumbering::UpperAlpha:
      return Letters(number, u'A', 26);
    case NoteNumbering::LowerRoman:
      return Roman(number, false);
    case NoteNumbering::UpperRoman:
      return Roman(number, true);
    case NoteNumbering::Symbols: {
      const int symbols = static_cast<int>(kChicagoSymbols.size());
      const int times = (number - 1) / symbols + 1;
      if (times > kLargestRepeated) return Arabic(number);
      return std::u16string(static_cast<std::size_t>(times),
                            kChicagoSymbols[static_cast<std::size_t>((number - 1) % symbols)]);
    }
  }
  return Arabic(number);
}

}  // namespace korvel::rtf
