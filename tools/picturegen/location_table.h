#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace korvel::picturegen {

/// Where one point lies on its region drawing, and where its label goes.
struct Location {
  /// The point's key, as the content of a "location" row names it.
  QString key;
  QString region;
  /// The point's centre, in the pixels of the location picture.
  QPointF at;
  /// Channel code and number in Latin letters, e.g. "E.36".
  QString code;
  /// The side of the point on which the label stands, as a step of -1, 0 or 1 in x and y.
  QPoint labelSide;
};

struct LocationTable {
  QList<Location> locations;
  /// Empty when the whole table was read; otherwise where and why it stopped.
  QString error;
};

/// The step of a side's name (n, ne, e, se, s, sw, w or nw); false for any other text.
bool ParseSide(QStringView text, QPoint& side);

/// Reads a UTF-8 table of key, region, X,Y, code and label side (n, ne, e, se, s, sw,
/// w or nw), split by tabs; blank lines and lines starting with '#' are skipped.
LocationTable ReadLocationTable(const QString& path);

}  // namespace korvel::picturegen
