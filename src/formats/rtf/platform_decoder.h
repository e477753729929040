#pragma once

#include <QStringDecoder>
#include <map>

#include "formats/rtf/code_pages.h"

namespace korvel::rtf {

/// Decodes Windows-1251 and -1252 by our own tables and other code pages with the
/// system's converters: Qt's (ICU in Debian's Qt) on Linux, Windows' own on Windows
/// (platform_decoder_windows.cpp); a code page neither knows is read as Windows-1252.
class PlatformDecoder final : public CodePageDecoder {
 public:
  void decode(int codePage, std::string_view bytes, std::u16string& out) override;

 private:
  QStringDecoder* converter(int codePage);

  std::map<int, QStringDecoder> converters_;  ///< opened on first use; invalid ones kept to avoid retrying
};

}  // namespace korvel::rtf
