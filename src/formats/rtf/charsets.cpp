#include "formats/rtf/charsets.h"

#include <algorithm>
#include <iterator>

namespace korvel::rtf {

namespace {

struct Charset {
  int charset;  ///< the Windows LOGFONT charset number RTF writes after \fcharset
  int codePage;
};

// Windows GDI charsets. 1 (DEFAULT) means the document's own code page, which is why it
// is not listed; 0 (ANSI) is Western, whatever \ansicpg says, as Word and LibreOffice
// read it.
constexpr Charset kCharsets[] = {
    {0, 1252},    // ANSI: Windows-1252 Western
    {2, 1252},    // SYMBOL: the byte values of the symbol font, read as Western text
    {77, 10000},  // MAC
    {128, 932},   // SHIFTJIS
    {129, 949},   // HANGUL
    {134, 936},   // GB2312
    {136, 950},   // CHINESEBIG5
    {161, 1253},  // GREEK
    {162, 1254},  // TURKISH
    {163, 1258},  // VIETNAMESE
    {177, 1255},  // HEBREW
    {178, 1256},  // ARABIC
    {186, 1257},  // BALTIC
    {204, 1251},  // RUSSIAN: Windows-1251 Cyrillic
    {222, 874},   // THAI
    {238, 1250},  // EASTEUROPE
    {254, 437},   // PC437
    {255, 850},   // OEM
};

}  // namespace

int CodePageOfCharset(int charset) {
  const auto* row = std::find_if(std::begin(kCharsets), std::end(kCharsets),
                                 [charset](const Charset& entry) { return entry.charset == charset; });
  return row == std::end(kCharsets) ? 0 : row->codePage;
}

}  // namespace korvel::rtf
