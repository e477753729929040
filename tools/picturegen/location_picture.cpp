#include "picturegen/location_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <algorithm>

#include "picturegen/location_table.h"
#include "picturegen/region_file.h"
#include "picturegen/shape_styles.h"

namespace korvel::picturegen {
namespace {

constexpr QColor kMarkColour(0xd0, 0x00, 0x00);
constexpr QColor kCaptionColour(0x80, 0x80, 0x80);
constexpr qreal kDotRadius = 2.5;
constexpr qreal kRingRadius = 6;
constexpr qreal kRingWidth = 1.6;
// White under the ring and around the letters parts them from the lines beneath.
constexpr qreal kHaloWidth = 3;
// Between the ring and the nearest edge of the label.
constexpr qreal kLabelGap = 3;
constexpr int kLabelPixels = 12;
constexpr int kCaptionPixels = 10;
constexpr int kNotePixels = 9;
constexpr qreal kCaptionHeight = 13;

// A Catmull-Rom spline through the points as cubic Bézier segments, so a few points
// give a smooth outline. An open curve repeats its end points as their own neighbours.
QPainterPath SmoothPath(const QList<QPointF>& points, bool closed) {
  const qsizetype count = points.size();
  const auto at = [&](qsizetype i) {
    return closed ? points[(i + count) % count] : points[std::clamp<qsizetype>(i, 0, count - 1)];
  };
  QPainterPath path(points[0]);
  const qsizetype segments = closed ? count : count - 1;
  for (qsizetype i = 0; i < segments; ++i) {
    path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
  }
  if (closed) {
    path.closeSubpath();
  }
  return path;
}

QPainterPath ShapePath(const Shape& shape) {
  QPainterPath path;
  switch (shape.form) {
    case Shape::Form::Line:
      path.addPolygon(QPolygonF(shape.points));
      return path;
    case Shape::Form::Polygon:
      path.addPolygon(QPolygonF(shape.points));
      path.closeSubpath();
      return path;
    case Shape::Form::Curve:
      return SmoothPath(shape.points, false);
    case Shape::Form::Loop:
      return SmoothPath(shape.points, true);
    case Shape::Form::Ellipse:
      path.addEllipse(shape.points[0], shape.points[1].x(), shape.points[1].y());
      return path;
    case Shape::Form::Text:
      return path;
  }
  return path;
}

bool IsClosed(Shape::Form form) { return form != Shape::Form::Line && form != Shape::Form::Curve; }

void PaintNote(QPainter& painter, const Shape& note, const QFont& labelFont) {
  QFont font(labelFont);
  font.setPixelSize(kNotePixels);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(note.style->pen));
  // A box far larger than any note, centred on its point.
  const QSizeF room(200, 40);
  painter.drawText(QRectF(note.points[0] - QPointF(room.width() / 2, room.height() / 2), room), Qt::AlignCenter,
                   note.text);
}

void PaintShape(QPainter& painter, const Shape& shape, const QFont& labelFont) {
  if (shape.form == Shape::Form::Text) {
    PaintNote(painter, shape, labelFont);
    return;
  }
  const ShapeStyle& style = *shape.style;
  const QPainterPath path = ShapePath(shape);
  if (IsClosed(shape.form) && style.fill != kNoFill) {
    painter.fillPath(path, QColor::fromRgb(style.fill));
  }
  QPen pen(QColor::fromRgb(style.pen), style.width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (style.dashed) {
    pen.setDashPattern({3, 2});
  }
  painter.strokePath(path, pen);
}

void PaintMark(QPainter& painter, QPointF at) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, kRingWidth + kHaloWidth));
  painter.drawEllipse(at, kRingRadius, kRingRadius);
  painter.setPen(QPen(kMarkColour, kRingWidth));
  painter.drawEllipse(at, kRingRadius, kRingRadius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMarkColour);
  painter.drawEllipse(at, kDotRadius, kDotRadius);
}

// The label's box beside the ring on the given side, moved back inside the frame.
QRectF LabelBox(QPointF at, QPoint side, QSizeF size, const QRectF& frame) {
  const qreal reach = kRingRadius + kRingWidth / 2 + kLabelGap;
  const QPointF centre(at.x() + side.x() * (reach + size.width() / 2), at.y() + side.y() * (reach + size.height() / 2));
  QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
  box.moveLeft(std::clamp(box.left(), frame.left(), frame.right() - box.width()));
  box.moveTop(std::clamp(box.top(), frame.top(), frame.bottom() - box.height()));
  return box;
}

void PaintLabel(QPainter& painter, const Location& location, const QFont& labelFont, const QRectF& frame) {
  QFont font(labelFont);
  font.setPixelSize(kLabelPixels);
  font.setBold(true);
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(location.code);
  const QRectF box = LabelBox(location.at, location.labelSide, ink.size(), frame);
  QPainterPath text;
  text.addText(box.topLeft() - ink.topLeft(), font, location.code);
  painter.strokePath(text, QPen(Qt::white, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(text, kMarkColour);
}

// The caption's band is cleared first, so a limb drawn past it ends in a straight cut.
void PaintCaption(QPainter& painter, const QString& caption, const QFont& labelFont, const QRectF& frame) {
  const QRectF band(frame.left(), frame.bottom() - kCaptionHeight, frame.width(), kCaptionHeight);
  painter.fillRect(band.adjusted(-1, 0, 1, 1), Qt::white);
  QFont font(labelFont);
  font.setPixelSize(kCaptionPixels);
  painter.setFont(font);
  painter.setPen(kCaptionColour);
  painter.drawText(band, Qt::AlignCenter, caption);
}

}  // namespace

void PaintLocation(QPainter& painter, const QRect& frame, const Region& region, const Location& location,
                   const QFont& labelFont) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const Shape& shape : region.shapes) {
    PaintShape(painter, shape, labelFont);
  }
  const QRectF area = QRectF(frame).adjusted(1, 1, -1, -1);
  PaintCaption(painter, region.caption, labelFont, area);
  PaintMark(painter, location.at);
  PaintLabel(painter, location, labelFont, area.adjusted(0, 0, 0, -kCaptionHeight));
}

}  // namespace korvel::picturegen
