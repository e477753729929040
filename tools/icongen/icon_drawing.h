#pragma once
// icongen draws the program's icon, the two characters 子午 ("midnight-noon") of the
// about box's banner, red on gold in a red frame. One drawing, a list of filled shapes
// laid out for a given size in pixels, feeds both the PNG painter and the SVG writer,
// so the bitmaps and the scalable icon show the same picture.

#include <QColor>
#include <QPainterPath>
#include <vector>

class QFont;
class QString;

namespace korvel::icongen {

/// One filled area of the icon.
struct IconShape {
  QPainterPath path;
  QColor colour;
  /// Width of an outline traced round the path in the same colour, 0 for none; it
  /// thickens the fine brush strokes of the characters.
  qreal outline = 0;
};

struct IconDrawing {
  int pixels = 0;                 ///< width and height
  std::vector<IconShape> shapes;  ///< painted in order, the first at the back
};

/// The icon laid out for `pixels` square, with `text` (two characters) drawn in `font`
/// or, at the smallest sizes, from hand-set pixel glyphs where the text has them.
IconDrawing DrawIcon(int pixels, const QFont& font, const QString& text);

}  // namespace korvel::icongen
