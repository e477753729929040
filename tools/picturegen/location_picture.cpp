#include "picturegen/location_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "picturegen/location_layout.h"
#include "picturegen/region_file.h"
#include "picturegen/shape_styles.h"

namespace korvel::picturegen {
namespace {

constexpr QColor kMarkColour(0xd0, 0x00, 0x00);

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

void PaintNote(QPainter& painter, const PlacedText& note, const Shape& shape, const QFont& family) {
  painter.setFont(NoteFont(family));
  painter.setPen(QColor::fromRgb(shape.style->pen));
  painter.drawText(note.origin, note.text);
}

void PaintShape(QPainter& painter, const Shape& shape) {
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

void PaintLabel(QPainter& painter, const PlacedText& label, const QFont& family) {
  QPainterPath text;
  text.addText(label.origin, LabelFont(family), label.text);
  painter.strokePath(text, QPen(Qt::white, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(text, kMarkColour);
}

// The caption's band is cleared first, so a limb drawn past it ends in a straight cut.
void PaintCaption(QPainter& painter, const LocationLayout& layout, const QFont& family) {
  painter.fillRect(layout.captionBand.adjusted(-1, 0, 1, 1), Qt::white);
  painter.setFont(CaptionFont(family));
  painter.setPen(QColor::fromRgb(kWordsGrey));
  painter.drawText(layout.caption.origin, layout.caption.text);
}

}  // namespace

void PaintLocation(QPainter& painter, const LocationLayout& layout, const Region& region, const QFont& family) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  qsizetype note = 0;
  for (const Shape& shape : region.shapes) {
    if (shape.form == Shape::Form::Text) {
      PaintNote(painter, layout.notes[note++], shape, family);
    } else {
      PaintShape(painter, shape);
    }
  }
  PaintCaption(painter, layout, family);
  PaintMark(painter, layout.mark);
  PaintLabel(painter, layout.label, family);
}

}  // namespace korvel::picturegen
