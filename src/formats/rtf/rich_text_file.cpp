#include "formats/rtf/rich_text_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "formats/rtf/code_pages.h"
#include "formats/rtf/document_builder.h"
#include "formats/rtf/interpreter.h"
#include "formats/rtf/platform_decoder.h"

namespace korvel::rtf {

namespace {

QString PlainText(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  std::u16string cyrillic;
  DecodeBuiltIn(1251, std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), cyrillic);
  return QString::fromStdU16String(cyrillic);
}

}  // namespace

void LoadBytes(QByteArrayView bytes, QTextDocument& document) {
  if (!bytes.startsWith("{\\rtf")) {
    document.setPlainText(PlainText(bytes));
    return;
  }
  // Building records no undo steps: the view is read-only and the steps would cost
  // memory in proportion to the file.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  // One edit block: a view showing the document lays it out once, not after every piece.
  QTextCursor batch(&document);
  batch.beginEditBlock();
  document.clear();
  DocumentBuilder builder(document);
  PlatformDecoder decoder;
  Interpreter(builder, decoder).Run(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
  batch.endEditBlock();
  document.setUndoRedoEnabled(undo);
}

LoadFailure LoadFile(const QString& path, QTextDocument& document) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return LoadFailure::CannotOpen;
  if (file.size() > kMaxFileSize) return LoadFailure::TooLarge;
  const QByteArray bytes = file.read(kMaxFileSize + 1);
  if (bytes.size() > kMaxFileSize) return LoadFailure::TooLarge;  // a file that grew, or a device
  if (bytes.isEmpty() && file.error() != QFileDevice::NoError) return LoadFailure::CannotOpen;
  LoadBytes(bytes, document);
  return LoadFailure::None;
}

}  // namespace korvel::rtf
