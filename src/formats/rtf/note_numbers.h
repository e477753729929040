#pragma once

#include <string>

namespace korvel::rtf {

/// How a document numbers its footnotes or its endnotes: \ftnnar … \ftnnchi, and
/// \aftnnar … \aftnnchi for the endnotes.
enum class NoteNumbering { Arabic, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman, Symbols };

/// The note's number as the numbering writes it: 4, d, D, iv, IV, or Chicago's symbols
/// (*, †, ‡, §, then doubled), as Word counts them. Numbers beyond what Roman numerals
/// write are Arabic.
std::u16string NoteNumberText(int number, NoteNumbering numbering);

}  // namespace korvel::rtf
