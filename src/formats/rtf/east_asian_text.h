#pragma once

#include <string_view>

namespace korvel::rtf {

/// Whether a character is of the East Asian scripts, which word processors draw in a
/// font of their own (\dbch\af): Han, kana, Hangul and their punctuation and full-width
/// forms. A surrogate of the planes of rarer Han counts as well, so a pair stays whole.
bool IsEastAsian(char16_t c);

/// The length of the run at the start of text whose characters are all East Asian, or
/// all not.
std::size_t SameScriptRun(std::u16string_view text);

}  // namespace korvel::rtf
