#include "formats/rtf/symbol_fonts.h"

#include <algorithm>
#include <iterator>

namespace korvel::rtf {

namespace {

struct SymbolForm {
  char16_t code;  ///< the font's byte, U+F000 less in the private-use form
  char16_t unicode;
};

// The markers among the symbols, by Adobe's Symbol encoding and Unicode's mapping of
// Wingdings, each sorted by code for binary search.
constexpr SymbolForm kSymbolForms[] = {
    {0xA7, 0x2663},  // ♣
    {0xA8, 0x2666},  // ♦
    {0xA9, 0x2665},  // ♥
    {0xAA, 0x2660},  // ♠
    {0xAE, 0x2192},  // →
    {0xB7, 0x2022},  // •
    {0xD7, 0x22C5},  // ⋅
    {0xDE, 0x21D2},  // ⇒
    {0xE0, 0x25CA},  // ◊
};
constexpr SymbolForm kWingdingsForms[] = {
    {0x6C, 0x25CF},  // ●
    {0x6E, 0x25A0},  // ■
    {0x6F, 0x25A1},  // □
    {0x71, 0x2751},  // ❑
    {0x72, 0x2752},  // ❒
    {0x75, 0x25C6},  // ◆
    {0x76, 0x2756},  // ❖
    {0xA7, 0x25AA},  // ▪
    {0xA8, 0x25FB},  // ◻
    {0xD8, 0x27A2},  // ➢
    {0xE8, 0x2794},  // ➔
    {0xF0, 0x21E8},  // ⇨
    {0xFB, 0x2717},  // ✗
    {0xFC, 0x2713},  // ✓
    {0xFD, 0x2612},  // ☒
    {0xFE, 0x2611},  // ☑
};

template <std::size_t N>
constexpr bool IsSorted(const SymbolForm (&forms)[N]) {
  for (std::size_t i = 1; i < N; ++i)
    if (!(forms[i - 1].code < forms[i].code)) return false;
  return true;
}
static_assert(IsSorted(kSymbolForms) && IsSorted(kWingdingsForms), "symbol forms must be sorted by code");

constexpr char16_t kPrivateUseBase = 0xF000;
constexpr char16_t kSymbolBullet = 0xB7;

template <std::size_t N>
char16_t FormOf(const SymbolForm (&forms)[N], char16_t code) {
  const auto* form = std::lower_bound(std::begin(forms), std::end(forms), code,
                                      [](const SymbolForm& entry, char16_t key) { return entry.code < key; });
  return form != std::end(forms) && form->code == code ? form->unicode : 0;
}

char16_t UnicodeForm(SymbolFont font, char16_t code) {
  switch (font) {
    case SymbolFont::Symbol:
      return FormOf(kSymbolForms, code);
    case SymbolFont::Wingdings:
      return FormOf(kWingdingsForms, code);
    case SymbolFont::None:
      return code == kSymbolBullet ? FormOf(kSymbolForms, code) : FormOf(kWingdingsForms, code);
  }
  return 0;
}

bool SameLetters(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

SymbolFont SymbolFontNamed(std::u16string_view family) {
  if (SameLetters(family, u"Symbol")) return SymbolFont::Symbol;
  if (SameLetters(family, u"Wingdings")) return SymbolFont::Wingdings;
  return SymbolFont::None;
}

// In a symbol font, a byte read as text stands for the font's character as much as its
// private-use form does.
void ReplaceSymbols(SymbolFont font, bool marker, std::u16string& text) {
  if (font == SymbolFont::None && !marker) return;
  for (char16_t& c : text) {
    const bool privateUse = c >= kPrivateUseBase + 0x20 && c <= kPrivateUseBase + 0xFF;
    const bool byte = font != SymbolFont::None && c >= 0x20 && c <= 0xFF;
    if (!privateUse && !byte) continue;
    if (const char16_t form = UnicodeForm(font, privateUse ? static_cast<char16_t>(c - kPrivateUseBase) : c)) c = form;
  }
}

}  // namespace korvel::rtf
