#include "icongen/icon_png.h"

#include <QPainter>
#include <QPen>

#include "icongen/icon_drawing.h"

namespace korvel::icongen {

QImage PaintIcon(const IconDrawing& drawing) {
  QImage image(drawing.pixels, drawing.pixels, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const IconShape& shape : drawing.shapes) {
    painter.fillPath(shape.path, shape.colour);
    // Round joins, as the SVG asks for, so both show the same strokes.
    if (shape.outline > 0)
      painter.strokePath(shape.path, QPen(shape.colour, shape.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  return image;
}

}  // namespace korvel::icongen
