// The Windows branch of PlatformDecoder: the static Qt of the Windows build has no ICU, so
// its converters know only Unicode and Latin-1; Windows itself converts every code page
// of our table, as it did for the programs that wrote these files.
#include <windows.h>

#include <limits>

#include "formats/rtf/platform_decoder.h"

namespace korvel::rtf {

void PlatformDecoder::decode(int codePage, std::string_view bytes, std::u16string& out) {
  const bool byWindows = !IsBuiltInCodePage(codePage) && PlatformCodePageName(codePage) != nullptr &&
                         IsValidCodePage(static_cast<UINT>(codePage)) && !bytes.empty() &&
                         bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
  const int size = static_cast<int>(bytes.size());
  const int length =
      byWindows ? MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes.data(), size, nullptr, 0) : 0;
  if (length <= 0) {
    DecodeBuiltIn(codePage, bytes, out);
    return;
  }
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(length));
  MultiByteToWideChar(static_cast<UINT>(codePage), 0, bytes.data(), size, reinterpret_cast<wchar_t*>(out.data() + at),
                      length);
}

}  // namespace korvel::rtf
