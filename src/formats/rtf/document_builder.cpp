#include "formats/rtf/document_builder.h"

#include <QImage>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "formats/rtf/qt_formats.h"

namespace korvel::rtf {

namespace {

// Characters QTextCursor::insertText would turn into block or frame boundaries, which
// only the structure of the file may create.
QString WithoutStructure(std::u16string_view text) {
  QString result = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar& c : result) {
    const char16_t u = c.unicode();
    if (u == u'\n' || u == u'\r' || u == 0x2029)
      c = QChar(0x2028);
    else if (u == 0xFDD0 || u == 0xFDD1)
      c = QChar(0xFFFD);  // QTextBeginningOfFrame, QTextEndOfFrame
  }
  return result;
}

const char* QtImageFormat(PictureType type) {
  switch (type) {
    case PictureType::Png:
      return "PNG";
    case PictureType::Jpeg:
      return "JPEG";
    case PictureType::Other:
      return nullptr;  // metafiles and DIBs Qt cannot read
  }
  return nullptr;
}

// The goal size in twips, scaled; without one, the picture's own pixels.
double DisplaySize(int goal, int scale, int pixels) {
  return (goal > 0 ? goal / kTwipsPerPixel : pixels) * scale / 100.0;
}

}  // namespace

DocumentBuilder::DocumentBuilder(QTextDocument& document) : document_(document), writer_(QTextCursor(&document)) {}

const QTextCharFormat& DocumentBuilder::CharFormat(const TextFormat& format) {
  if (cacheValid_ && format == cachedFormat_) return cachedCharFormat_;
  cachedFontName_ = format.fontName;
  cachedFormat_ = format;
  cachedFormat_.fontName = cachedFontName_;
  cachedCharFormat_ = ToCharFormat(format);
  cacheValid_ = true;
  return cachedCharFormat_;
}

void DocumentBuilder::Write(std::function<void(BlockWriter&)> call, bool isText) {
  if (!table_) {
    call(writer_);
    return;
  }
  TableBuilder::Content& cell = table_->CurrentCell();
  cell.calls.push_back(std::move(call));
  cell.hasText = cell.hasText || isText;
}

void DocumentBuilder::Text(std::u16string_view text, const TextFormat& format) {
  Write([text = WithoutStructure(text),
         charFormat = CharFormat(format)](BlockWriter& writer) { writer.Text(text, charFormat); },
        true);
}

void DocumentBuilder::Image(const Picture& picture) {
  const char* type = QtImageFormat(picture.type);
  if (type == nullptr) return;
  QImage image;
  if (!image.loadFromData(QByteArrayView(picture.data.data(), static_cast<qsizetype>(picture.data.size())), type))
    return;
  const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures_);
  document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat format;
  format.setName(name);
  format.setWidth(DisplaySize(picture.goalWidth, picture.scaleX, image.width()));
  format.setHeight(DisplaySize(picture.goalHeight, picture.scaleY, image.height()));
  Write([format](BlockWriter& writer) { writer.Image(format); }, true);
}

void DocumentBuilder::ParagraphEnd(const ParagraphFormat& format) {
  Write([blockFormat = ToBlockFormat(format)](BlockWriter& writer) { writer.EndParagraph(blockFormat); }, false);
}

void DocumentBuilder::RowStart(const RowDefinition& row) {
  if (!table_) table_.emplace();
  table_->StartRow(row);
}

void DocumentBuilder::CellEnd(const ParagraphFormat& format) {
  if (table_) table_->EndCell(ToBlockFormat(format));
}

void DocumentBuilder::RowEnd(const RowDefinition& row) {
  if (table_) table_->EndRow(row);
}

void DocumentBuilder::TableEnd() {
  if (!table_) return;
  table_->Write(writer_);
  table_.reset();
}

void DocumentBuilder::DocumentEnd(const ParagraphFormat& format) {
  TableEnd();
  writer_.Finish(ToBlockFormat(format));
}

}  // namespace korvel::rtf
