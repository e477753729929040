#include "formats/rtf/platform_decoder.h"

#include <QString>

namespace korvel::rtf {

void PlatformDecoder::decode(int codePage, std::string_view bytes, std::u16string& out) {
  QStringDecoder* decoder = IsBuiltInCodePage(codePage) ? nullptr : converter(codePage);
  if (decoder == nullptr) {
    DecodeBuiltIn(codePage, bytes, out);
    return;
  }
  decoder->resetState();
  const QString text = decoder->decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  out.append(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

QStringDecoder* PlatformDecoder::converter(int codePage) {
  auto found = converters_.find(codePage);
  if (found == converters_.end()) {
    const char* name = PlatformCodePageName(codePage);
    found = converters_.emplace(codePage, name != nullptr ? QStringDecoder(name) : QStringDecoder()).first;
  }
  return found->second.isValid() ? &found->second : nullptr;
}

}  // namespace korvel::rtf
