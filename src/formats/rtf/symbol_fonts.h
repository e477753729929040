#pragma once

#include <string>
#include <string_view>

namespace korvel::rtf {

/// The symbol fonts whose pictures Word and Writer offer as list markers. They are not
/// Unicode fonts: a file writes their characters as private-use U+F020…U+F0FF, or as
/// bytes, which fonts without those pictures cannot draw.
enum class SymbolFont { None, Symbol, Wingdings };

SymbolFont SymbolFontNamed(std::u16string_view family);

/// Replaces the characters of a symbol font that have a Unicode form by that form. A
/// marker whose font is none of them (Writer may name one its font table lacks) reads
/// U+F0B7 as Symbol's bullet, as Word's lists use it, and other private-use characters
/// as Wingdings', where Word's other markers come from.
void ReplaceSymbols(SymbolFont font, bool marker, std::u16string& text);

}  // namespace korvel::rtf
