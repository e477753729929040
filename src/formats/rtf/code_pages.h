#pragma once

#include <string>
#include <string_view>

namespace korvel::rtf {

/// The code page RTF assumes when a file names none.
constexpr int kDefaultCodePage = 1252;

/// Windows-1251 and Windows-1252 are decoded by tables of our own, so that Cyrillic and
/// Western files read right whatever the platform's converters know.
bool IsBuiltInCodePage(int codePage);
/// The name the platform's converter knows a code page by, or nullptr for one we do not know.
const char* PlatformCodePageName(int codePage);
/// Appends the text of bytes in a built-in code page; any other is read as Windows-1252.
void DecodeBuiltIn(int codePage, std::string_view bytes, std::u16string& out);
/// The Windows-1251 byte of a character, or -1 when it has none.
int EncodeWindows1251(char16_t c);

/// Turns bytes of a code page into text; the interpreter asks it for every run of
/// 8-bit text, so that double-byte code pages see their byte pairs together.
class CodePageDecoder {
 public:
  virtual ~CodePageDecoder() = default;
  virtual void decode(int codePage, std::string_view bytes, std::u16string& out) = 0;
};

}  // namespace korvel::rtf
