#include "icongen/icon_svg.h"

#include <QPainterPath>
#include <QPointF>

#include "icongen/icon_drawing.h"

namespace korvel::icongen {
namespace {

// A hundredth of a pixel is finer than any renderer shows and keeps the file small.
QByteArray Number(qreal value) {
  QByteArray text = QByteArray::number(value, 'f', 2);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text == "-0" ? QByteArray("0") : text;
}

QByteArray Point(const QPointF& point) { return Number(point.x()) + ' ' + Number(point.y()); }

// Path data in SVG's absolute commands. A subpath that comes back to where it began is
// closed with Z, so an outline traced round it joins there instead of ending in caps.
QByteArray PathData(const QPainterPath& path) {
  QByteArray data;
  QPointF subpathStart;
  QPointF current;
  auto closeIfReturned = [&] {
    if (!data.isEmpty() && current == subpathStart) data += 'Z';
  };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        closeIfReturned();
        subpathStart = element;
        data += 'M' + Point(element);
        break;
      case QPainterPath::LineToElement:
        data += 'L' + Point(element);
        break;
      case QPainterPath::CurveToElement:
        // A cubic curve: this control point, then two CurveToDataElements.
        data += 'C' + Point(element) + ' ' + Point(path.elementAt(i + 1)) + ' ' + Point(path.elementAt(i + 2));
        i += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
    current = path.elementAt(i);
  }
  closeIfReturned();
  return data;
}

QByteArray Colour(const QColor& colour) { return colour.name(QColor::HexRgb).toLatin1(); }

QByteArray PathElement(const IconShape& shape) {
  const QByteArray fillRule = shape.path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
  QByteArray element = "  <path fill=\"" + Colour(shape.colour) + "\" fill-rule=\"" + fillRule + '"';
  if (shape.outline > 0)
    element += " stroke=\"" + Colour(shape.colour) + "\" stroke-width=\"" + Number(shape.outline) +
               "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  return element + " d=\"" + PathData(shape.path) + "\"/>\n";
}

}  // namespace

QByteArray IconSvg(const IconDrawing& drawing) {
  const QByteArray size = QByteArray::number(drawing.pixels);
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
  for (const IconShape& shape : drawing.shapes) svg += PathElement(shape);
  return svg + "</svg>\n";
}

}  // namespace korvel::icongen
