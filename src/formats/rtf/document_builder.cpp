#include "formats/rtf/document_builder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <utility>

#include "formats/rtf/limits.h"
#include "formats/rtf/picture_placeholder.h"
#include "formats/rtf/qt_formats.h"
#include "formats/rtf/rich_text_file.h"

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

/// A placeholder for a picture that gives no size at all: an inch square.
constexpr int kUnknownPictureSize = 96;
/// Placeholders are drawn no larger than this and scaled beyond, so that a file cannot
/// make us paint pictures of any size.
constexpr int kLargestPlaceholder = 1024;
constexpr int kSmallestPlaceholder = 8;

/// The bits of a pixel as the budget counts it: those of the screen's pictures.
constexpr int kCountedPixelBits = 32;

// The bits a pixel takes while Qt scales a picture down, in the format it scales in: 32
// for 8 bits a channel or fewer (a grey or palette picture is scaled in colour), 64 for
// 16 bits a channel, grey ones included. A format the header does not tell counts as
// the widest PNG decodes to.
int ScalingPixelBits(QImage::Format format) {
  constexpr int kSixteenBitsAChannel = 64;
  if (format == QImage::Format_Invalid || format == QImage::Format_Grayscale16) return kSixteenBitsAChannel;
  return std::max(static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel()), kCountedPixelBits);
}

// The premultiplied form of a format with alpha, which the same bits a pixel hold.
QImage::Format Premultiplied(QImage::Format format) {
  switch (format) {
    case QImage::Format_ARGB32:
      return QImage::Format_ARGB32_Premultiplied;
    case QImage::Format_RGBA8888:
      return QImage::Format_RGBA8888_Premultiplied;
    case QImage::Format_RGBA64:
      return QImage::Format_RGBA64_Premultiplied;
    default:
      return format;
  }
}

/// A picture as Qt reads it: its size from the header alone, then, if wanted, its pixels.
class PictureDecoder {
 public:
  explicit PictureDecoder(const Picture& picture)
      : bytes_(QByteArray::fromRawData(picture.data.data(), static_cast<qsizetype>(picture.data.size()))),
        buffer_(&bytes_) {
    if (const char* type = QtImageFormat(picture.type)) reader_.setFormat(type);
    reader_.setDevice(&buffer_);
  }

  bool canRead() { return !reader_.format().isEmpty() && reader_.canRead(); }
  /// Before read(): afterwards the header is behind the reader.
  QSize size() const { return reader_.size(); }
  /// The pixels the picture costs the budget, from its header: its own, and as many more
  /// as it takes memory beyond 32 bits a pixel while it is decoded and scaled down.
  std::int64_t countedPixels() const {
    const QSize dimensions = size();
    return static_cast<std::int64_t>(dimensions.width()) * dimensions.height() *
           ScalingPixelBits(reader_.imageFormat()) / kCountedPixelBits;
  }

  // Kept at most kMaxKeptPictureSide on each side; the format keeps the size shown.
  QImage read() {
    QImage image = reader_.read();
    if (image.width() <= kMaxKeptPictureSide && image.height() <= kMaxKeptPictureSide) return image;
    // Qt scales pictures with alpha premultiplied: converted here in place, they take no
    // copy of their full size first.
    image.convertTo(Premultiplied(image.format()));
    return image.scaled(kMaxKeptPictureSide, kMaxKeptPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QImageReader reader_;
};

}  // namespace

DocumentBuilder::DocumentBuilder(QTextDocument& document) : document_(document), writer_(QTextCursor(&document)) {}

const QTextCharFormat& DocumentBuilder::charFormat(const TextFormat& format) {
  if (cacheValid_ && format == cachedFormat_) return cachedCharFormat_;
  cachedFontName_ = format.fontName;
  cachedLink_ = format.link;
  cachedBookmarks_ = format.bookmarks;
  cachedFormat_ = format;
  cachedFormat_.fontName = cachedFontName_;
  cachedFormat_.link = cachedLink_;
  cachedFormat_.bookmarks = cachedBookmarks_;
  cachedCharFormat_ = ToCharFormat(format);
  cacheValid_ = true;
  return cachedCharFormat_;
}

void DocumentBuilder::write(std::function<void(BlockWriter&)> call, bool isContent) {
  if (tables_.empty()) {
    writeWaitingText();
    paragraph_.push_back(std::move(call));
    return;
  }
  TableBuilder::Content& cell = tables_.back().currentCell();
  cell.calls.push_back(std::move(call));
  cell.hasText = cell.hasText || isContent;
}

// A format other than the last text's starts a run, which the budget counts; a paragraph
// past its runs goes on in the format of its last.
void DocumentBuilder::text(std::u16string_view text, const TextFormat& format) {
  if (budget_.spent()) return;
  if (!cacheValid_ || !(format == cachedFormat_)) {
    if (paragraphRuns_ < kMaxRunsPerParagraph) {
      if (!budget_.takeRun()) return;
      ++paragraphRuns_;
      runFormat_ = charFormat(format);
      ++runNumber_;
    }
  }
  // The zero-width spaces that break long runs are characters of the document too.
  QString kept = run_.withBreaks(WithoutStructure(text));
  kept.truncate(static_cast<qsizetype>(budget_.takeCharacters(kept.size())));
  if (kept.isEmpty()) return;
  if (tables_.empty()) {  // pieces of one run of the text's paragraph are written as one
    if (waitingRun_ != runNumber_) writeWaitingText();
    if (waitingText_.isEmpty()) waitingFormat_ = runFormat_;
    waitingText_ += kept;
    waitingRun_ = runNumber_;
    return;
  }
  write([text = std::move(kept), shown = runFormat_](BlockWriter& writer) { writer.text(text, shown); }, true);
}

void DocumentBuilder::writeWaitingText() {
  if (waitingText_.isEmpty()) return;
  paragraph_.push_back(
      [text = std::move(waitingText_), shown = waitingFormat_](BlockWriter& writer) { writer.text(text, shown); });
  waitingText_.clear();
}

QString DocumentBuilder::addImage(const QImage& image) {
  const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures_);
  document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
  return name;
}

// Shown at the picture's size; drawn once for each size, up to a bound, then reused.
QTextImageFormat DocumentBuilder::placeholderFormat(const Picture& picture) {
  const auto shown = [](int goal, int scale, int pixels) {
    return std::max<double>(kSmallestPlaceholder, DisplaySize(goal, scale, pixels > 0 ? pixels : kUnknownPictureSize));
  };
  const double shownWidth = shown(picture.goalWidth, picture.scaleX, picture.width);
  const double shownHeight = shown(picture.goalHeight, picture.scaleY, picture.height);
  const std::pair<int, int> drawn{std::min(static_cast<int>(shownWidth), kLargestPlaceholder),
                                  std::min(static_cast<int>(shownHeight), kLargestPlaceholder)};
  auto found = placeholders_.find(drawn);
  if (found == placeholders_.end()) {
    if (placeholders_.size() >= static_cast<std::size_t>(kMaxPlaceholderSizes))
      found = std::prev(placeholders_.end());
    else
      found = placeholders_.emplace(drawn, addImage(PicturePlaceholder(QSize(drawn.first, drawn.second)))).first;
  }
  QTextImageFormat format;
  format.setName(found->second);
  format.setWidth(shownWidth);
  format.setHeight(shownHeight);
  format.setProperty(QTextFormat::ImageAltText, PictureWord());
  format.setToolTip(PictureWord());
  MarkAsPlaceholder(format);
  return format;
}

// The pixels are counted from the header, before any are decoded.
void DocumentBuilder::image(const Picture& picture) {
  if (budget_.takeCharacters(1) == 0) return;
  PictureDecoder decoder(picture);
  QImage image;
  QSize size;
  if (decoder.canRead()) {
    size = decoder.size();
    if (!budget_.takePixels(decoder.countedPixels())) return;
    image = decoder.read();
  }
  QTextImageFormat format;
  if (image.isNull()) {
    format = placeholderFormat(picture);
  } else {
    format.setName(addImage(image));
    format.setWidth(DisplaySize(picture.goalWidth, picture.scaleX, size.width()));
    format.setHeight(DisplaySize(picture.goalHeight, picture.scaleY, size.height()));
  }
  write([format](BlockWriter& writer) { writer.image(format); }, true);
}

void DocumentBuilder::paragraphEnd(const ParagraphFormat& format) {
  if (!budget_.takeParagraph()) return;
  run_.reset();
  paragraphRuns_ = 0;
  if (tables_.empty()) {
    endTextParagraph(format);
    return;
  }
  write([blockFormat = ToBlockFormat(format)](BlockWriter& writer) { writer.endParagraph(blockFormat); }, false);
}

// A paragraph of the text with borders joins the box of those before it with the same.
void DocumentBuilder::endTextParagraph(const ParagraphFormat& format) {
  writeWaitingText();
  const QTextBlockFormat blockFormat = ToBlockFormat(format);
  if (!format.box.any()) {
    writeWaiting();
    writer_.endParagraph(blockFormat);
    return;
  }
  if (box_ && !(box_->borders == format.box && box_->shading == format.shading)) writeBox();
  if (!box_) box_ = Box{.borders = format.box, .shading = format.shading, .width = format.columnWidth};
  TableBuilder::Content& content = box_->content;
  if (box_->paragraphs++ > 0)
    content.calls.push_back([last = content.lastFormat](BlockWriter& writer) { writer.endParagraph(last); });
  for (auto& call : paragraph_) content.calls.push_back(std::move(call));
  paragraph_.clear();
  content.lastFormat = blockFormat;
  content.hasText = true;
}

void DocumentBuilder::writeBox() {
  if (!box_) return;
  const CellDefinition cell{.right = std::max(box_->width, 1),
                            .top = box_->borders.top,
                            .left = box_->borders.left,
                            .bottom = box_->borders.bottom,
                            .rightBorder = box_->borders.right,
                            .shading = box_->shading};
  const RowDefinition row{.cells = {cell}};
  TableBuilder table;
  table.startRow(row);
  const QTextBlockFormat last = box_->content.lastFormat;
  table.currentCell() = std::move(box_->content);
  table.endCell(last);
  table.endRow(row);
  table.write(writer_);
  box_.reset();
}

void DocumentBuilder::writeWaiting() {
  writeWaitingText();
  writeBox();
  for (const auto& call : paragraph_) call(writer_);
  paragraph_.clear();
}

void DocumentBuilder::rowStart(const RowDefinition& row, int level) {
  if (tables_.empty()) writeWaiting();
  if (level > static_cast<int>(tables_.size())) tables_.emplace_back();
  tables_.back().startRow(row);
}

// Cells are counted even once the budget is spent: the tables begun must still close.
void DocumentBuilder::cellEnd(const ParagraphFormat& format) {
  budget_.takeCells(1);
  run_.reset();
  paragraphRuns_ = 0;
  if (!tables_.empty()) tables_.back().endCell(ToBlockFormat(format));
}

void DocumentBuilder::rowEnd(const RowDefinition& row) {
  if (!tables_.empty()) budget_.takeCells(tables_.back().endRow(row));
}

// A nested table is written when its cell is: only then is the place for it known. One
// nested deeper than the layout may take, or beyond the nested cells it may take, is
// written as paragraphs in its cell.
void DocumentBuilder::tableEnd() {
  if (tables_.empty()) return;
  auto table = std::make_shared<TableBuilder>(std::move(tables_.back()));
  tables_.pop_back();
  bool laidOut = tables_.size() < static_cast<std::size_t>(kMaxLaidOutTableDepth);
  if (laidOut && !tables_.empty()) {
    laidOut = nestedCellsLaidOut_ + table->cells() <= kMaxLaidOutNestedCells;
    if (laidOut) nestedCellsLaidOut_ += table->cells();
  }
  const auto writeTable = [table, laidOut](BlockWriter& writer) {
    if (laidOut)
      table->write(writer);
    else
      table->writeAsParagraphs(writer);
  };
  if (tables_.empty())
    writeTable(writer_);
  else
    write(writeTable, true);
}

void DocumentBuilder::notesStart(const ParagraphFormat& format) {
  while (!tables_.empty()) tableEnd();
  writeWaiting();
  writer_.endOpenParagraph(ToBlockFormat(format));
  writeRule();
}

// After the rule, if no footnotes have drawn it, a heading of their own.
void DocumentBuilder::endnotesStart(const ParagraphFormat& format) {
  while (!tables_.empty()) tableEnd();
  writeWaiting();
  writer_.endOpenParagraph(ToBlockFormat(format));
  writeRule();
  TextFormat heading;
  heading.bold = true;
  writer_.text(EndnotesHeading(), ToCharFormat(heading));
  writer_.endParagraph(ToBlockFormat({}));
}

// An empty paragraph with a line under it, which Qt draws thin.
void DocumentBuilder::writeRule() {
  if (std::exchange(ruled_, true)) return;
  ParagraphFormat rule;
  rule.bottomRule = true;
  writer_.endParagraph(ToBlockFormat(rule));
}

// The last paragraph, if still open, ends as the document does, in its box if it has one.
void DocumentBuilder::documentEnd(const ParagraphFormat& format) {
  while (!tables_.empty()) tableEnd();
  writeWaitingText();
  if (format.box.any() && !paragraph_.empty()) {
    endTextParagraph(format);
    writeBox();
    writer_.finish({});
  } else {
    writeWaiting();
    writer_.finish(ToBlockFormat(format));
  }
  if (budget_.spent()) writeCutLine();
}

// A paragraph of its own in plain text, after everything read.
void DocumentBuilder::writeCutLine() {
  QTextCursor cursor(&document_);
  cursor.movePosition(QTextCursor::End);
  if (!document_.isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertText(CutLine(), QTextCharFormat());
}

}  // namespace korvel::rtf
