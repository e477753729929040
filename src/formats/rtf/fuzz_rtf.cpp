// libFuzzer entry point for the RTF reader: bytes in, a built document, thrown away.
#include <QByteArrayView>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "formats/rtf/rich_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument document;
  korvel::rtf::LoadBytes(QByteArrayView(data, static_cast<qsizetype>(size)), document);
  return 0;
}
