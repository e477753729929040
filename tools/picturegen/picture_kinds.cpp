#include "picturegen/picture_kinds.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>

#include "picturegen/atlas.h"
#include "picturegen/glyph_row.h"
#include "picturegen/location_layout.h"
#include "picturegen/location_picture.h"
#include "picturegen/picture_sources.h"

namespace korvel::picturegen {
namespace {

// Every picture is opaque RGB. A painter on it draws in the picture's own pixels, each
// `scale` device pixels across.
QImage Canvas(QSize size, int scale, QColor ground) {
  QImage image(size * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(ground);
  return image;
}

// The picture's own pixels, whatever its scale (QImage::rect counts device pixels).
QRect Frame(QSize size) { return QRect(QPoint(0, 0), size); }

void PaintCharacters(QImage& image, const QRectF& area, Qt::Orientation direction, QColor ink, const QFont& font,
                     const QString& content) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(ink);
  PaintGlyphRow(painter, area, direction, font, content);
}

// Black characters side by side on white, one pixel clear of the edge: the stem and
// branch signs (24 by 24) and the point names (64 by 24).
QImage DrawText(QSize size, int scale, const PictureSources& sources, const QString& content) {
  constexpr qreal kMargin = 1;
  QImage image = Canvas(size, scale, Qt::white);
  const QRectF area = QRectF(Frame(size)).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  PaintCharacters(image, area, Qt::Horizontal, Qt::black, sources.characters, content);
  return image;
}

// Red characters read top to bottom on gold, inside a broad red frame with a thin
// red rule a little way within it, as on a hanging scroll.
QImage DrawBanner(QSize size, int scale, const PictureSources& sources, const QString& content) {
  const QColor red(0xb0, 0x10, 0x10);
  const QColor gold(0xe8, 0xc0, 0x50);
  constexpr int kFrame = 3;
  constexpr int kRuleInset = 5;
  constexpr qreal kTextInset = 10;
  QImage image = Canvas(size, scale, red);
  {
    QPainter painter(&image);
    painter.fillRect(Frame(size).adjusted(kFrame, kFrame, -kFrame, -kFrame), gold);
    painter.setPen(red);
    // A cosmetic pen covers the right and bottom pixel past the rectangle, hence -1.
    painter.drawRect(Frame(size).adjusted(kRuleInset, kRuleInset, -kRuleInset - 1, -kRuleInset - 1));
  }
  const QRectF area = QRectF(Frame(size)).adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
  PaintCharacters(image, area, Qt::Vertical, red, sources.characters, content);
  return image;
}

// A trigram's lines from the bottom up, '1' unbroken (yang) and '0' broken (yin), drawn
// black on white. Lines and the gaps between them are one unit thick, and so is the
// break in a broken line; everything falls on whole pixels, so the lines stay sharp.
QImage DrawTrigram(QSize size, int scale, const PictureSources&, const QString& content) {
  static const QRegularExpression lines(QStringLiteral("^[01]+$"));
  if (!lines.match(content).hasMatch()) {
    return {};
  }
  constexpr int kMargin = 2;
  const auto count = static_cast<int>(content.size());
  const int unit = (size.height() - 2 * kMargin) / (2 * count - 1);
  const int width = size.width() - 2 * kMargin;
  const int halfWidth = (width - unit) / 2;
  if (unit < 1 || halfWidth < 1) {
    return {};
  }
  // What rounding leaves over goes equally above and below.
  const int bottom = size.height() - (size.height() - (2 * count - 1) * unit) / 2;
  QImage image = Canvas(size, scale, Qt::white);
  QPainter painter(&image);
  for (int i = 0; i < count; ++i) {
    const QRect line(kMargin, bottom - (2 * i + 1) * unit, width, unit);
    if (content[i] == u'1') {
      painter.fillRect(line, Qt::black);
    } else {
      painter.fillRect(line.adjusted(0, 0, -(width - halfWidth), 0), Qt::black);
      painter.fillRect(line.adjusted(width - halfWidth, 0, 0, 0), Qt::black);
    }
  }
  return image;
}

// The region drawing that holds the point whose key is the content, with the point
// marked and labelled, at the one size the drawings are made for.
QImage DrawLocation(QSize size, int scale, const PictureSources& sources, const QString& content) {
  const Location* location = sources.atlas != nullptr ? sources.atlas->location(content) : nullptr;
  if (location == nullptr || size != kLocationPictureSize) {
    return {};
  }
  const Region& region = *sources.atlas->region(location->region);
  QImage image = Canvas(size, scale, Qt::white);
  QPainter painter(&image);
  PaintLocation(painter, LayOutLocation(Frame(size), region, *location, sources.labels), region, sources.labels);
  return image;
}

constexpr std::array kPictureKinds{
    PictureKind{"text", DrawText},
    PictureKind{"banner", DrawBanner},
    PictureKind{"trigram", DrawTrigram},
    PictureKind{"location", DrawLocation},
};

}  // namespace

const PictureKind* FindPictureKind(QStringView name) {
  const auto* found = std::find_if(kPictureKinds.begin(), kPictureKinds.end(), [name](const PictureKind& kind) {
    return name == QLatin1StringView(kind.name.data(), kind.name.size());
  });
  return found == kPictureKinds.end() ? nullptr : found;
}

}  // namespace korvel::picturegen
