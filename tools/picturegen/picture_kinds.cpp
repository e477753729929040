#include "picturegen/picture_kinds.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>

#include "picturegen/glyph_row.h"

namespace korvel::picturegen {
namespace {

// Every picture is opaque RGB, which the BMP writer stores as 24 bits a pixel.
QImage Canvas(QSize size, QColor ground) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(ground);
  return image;
}

void PaintCharacters(QImage& image, const QRectF& area, Qt::Orientation direction, QColor ink, const QFont& font,
                     const QString& content) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(ink);
  PaintGlyphRow(painter, area, direction, font, content);
}

// Black characters side by side on white, one pixel clear of the edge: the stem and
// branch signs (24 by 24) and the point names (64 by 24).
QImage DrawText(QSize size, const QFont& font, const QString& content) {
  constexpr qreal kMargin = 1;
  QImage image = Canvas(size, Qt::white);
  const QRectF area = QRectF(image.rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  PaintCharacters(image, area, Qt::Horizontal, Qt::black, font, content);
  return image;
}

// Red characters read top to bottom on gold, inside a broad red frame with a thin
// red rule a little way within it, as on a hanging scroll.
QImage DrawBanner(QSize size, const QFont& font, const QString& content) {
  const QColor red(0xb0, 0x10, 0x10);
  const QColor gold(0xe8, 0xc0, 0x50);
  constexpr int kFrame = 3;
  constexpr int kRuleInset = 5;
  constexpr qreal kTextInset = 10;
  QImage image = Canvas(size, red);
  {
    QPainter painter(&image);
    painter.fillRect(image.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame), gold);
    painter.setPen(red);
    // A cosmetic pen covers the right and bottom pixel past the rectangle, hence -1.
    painter.drawRect(image.rect().adjusted(kRuleInset, kRuleInset, -kRuleInset - 1, -kRuleInset - 1));
  }
  const QRectF area = QRectF(image.rect()).adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
  PaintCharacters(image, area, Qt::Vertical, red, font, content);
  return image;
}

constexpr std::array kPictureKinds{
    PictureKind{"text", DrawText},
    PictureKind{"banner", DrawBanner},
};

}  // namespace

const PictureKind* FindPictureKind(QStringView name) {
  const auto* found = std::find_if(kPictureKinds.begin(), kPictureKinds.end(), [name](const PictureKind& kind) {
    return name == QLatin1StringView(kind.name.data(), kind.name.size());
  });
  return found == kPictureKinds.end() ? nullptr : found;
}

}  // namespace korvel::picturegen
