#include "picturegen/glyph_row.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <algorithm>

namespace korvel::picturegen {
namespace {

// Outlines are taken at a large size, where no hinting bends them, and scaled down.
constexpr int kOutlinePixels = 1000;

// A Kai glyph covers about 80 to 93 per cent of its em square; an em a little larger
// than the slot lets an average character fill it. Taller ones shrink to fit.
constexpr qreal kEmPerSlot = 1.1;

// Kai strokes come out under two pixels wide at 24 pixels, light grey once
// antialiased; tracing the outline with this pen width darkens them to legible black.
constexpr qreal kEmbolden = 0.7;

QPainterPath Outline(const QFont& font, char32_t character) {
  QFont large(font);
  large.setPixelSize(kOutlinePixels);
  QPainterPath path;
  path.addText(0, 0, large, QString::fromUcs4(&character, 1));
  return path;
}

// The outline scaled and moved so that its ink sits in the middle of `slot`.
QPainterPath Placed(const QPainterPath& outline, const QRectF& slot) {
  const QRectF ink = outline.boundingRect();
  const qreal emScale = std::min(slot.width(), slot.height()) * kEmPerSlot / kOutlinePixels;
  const qreal fitScale = std::min(slot.width() / ink.width(), slot.height() / ink.height());
  const qreal scale = std::min(emScale, fitScale);
  QTransform transform;
  transform.translate(slot.center().x(), slot.center().y());
  transform.scale(scale, scale);
  transform.translate(-ink.center().x(), -ink.center().y());
  return transform.map(outline);
}

}  // namespace

void PaintGlyphRow(QPainter& painter, const QRectF& area, Qt::Orientation direction, const QFont& font,
                   const QString& text) {
  const QList<uint> characters = text.toUcs4();
  const auto count = static_cast<qreal>(characters.size());
  const bool across = direction == Qt::Horizontal;
  // Slots are at most square, so two characters in a wide cell stand together as a
  // word, centred, rather than at its two ends.
  const qreal length = across ? area.width() : area.height();
  const qreal breadth = across ? area.height() : area.width();
  const qreal step = std::min(length / count, breadth);
  const qreal lead = (length - step * count) / 2;
  const QSizeF slotSize = across ? QSizeF(step, breadth) : QSizeF(breadth, step);
  const QPointF advance = across ? QPointF(step, 0) : QPointF(0, step);
  QPointF corner = area.topLeft() + (across ? QPointF(lead, 0) : QPointF(0, lead));
  const QPen outline(painter.brush(), kEmbolden);
  for (const uint character : characters) {
    const QPainterPath glyph = Placed(Outline(font, static_cast<char32_t>(character)), QRectF(corner, slotSize));
    painter.fillPath(glyph, painter.brush());
    painter.strokePath(glyph, outline);
    corner += advance;
  }
}

}  // namespace korvel::picturegen
