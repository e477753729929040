#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace korvel::picturegen {

struct ShapeStyle;

/// One outline of a region drawing, in the pixels of the location picture.
struct Shape {
  enum class Form {
    Line,     ///< straight segments through the points
    Curve,    ///< a smooth curve through the points
    Loop,     ///< a smooth closed curve through the points, filled
    Polygon,  ///< straight segments closed back to the first point, filled
    Ellipse,  ///< points[0] is the centre, points[1] the two radii; filled
    Text,     ///< a small note centred on points[0], such as which side of the limb it is
  };
  const ShapeStyle* style = nullptr;
  Form form = Form::Line;
  QList<QPointF> points;
  /// The words of a note.
  QString text;
};

/// The drawing of one part of a limb, shared by all points that lie on it.
struct Region {
  QString name;
  /// A short grey line saying which limb and which side is shown.
  QString caption;
  /// Drawn in order, so later shapes lie over earlier ones.
  QList<Shape> shapes;
};

struct RegionFile {
  QList<Region> regions;
  /// Empty when the whole file was read; otherwise where and why it stopped.
  QString error;
};

/// Reads a UTF-8 region file. "region NAME CAPTION" opens a region; each following line
/// "STYLE FORM X,Y X,Y …" adds a shape to it, and "STYLE text X,Y WORDS…" a note.
/// Blank lines and '#' comments are skipped.
RegionFile ReadRegionFile(const QString& path);

}  // namespace korvel::picturegen
