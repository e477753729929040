#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QFont;

namespace korvel::picturegen {

struct Location;
struct Region;

/// The size of picture the region drawings and the point locations are drawn for.
constexpr QSize kLocationPictureSize(180, 216);

// The mark: a red dot in a red ring, with white under the ring and around the letters of
// the label to part them from the lines beneath.
constexpr qreal kDotRadius = 2.5;
constexpr qreal kRingRadius = 6;
constexpr qreal kRingWidth = 1.6;
constexpr qreal kHaloWidth = 3;

/// One text of a location picture: where its baseline starts and the box its letters
/// cover there.
struct PlacedText {
  QString text;
  QPointF origin;
  QRectF ink;
};

/// Where everything of one location picture goes. Painting and the legibility check
/// both read it, so what is checked is what is drawn.
struct LocationLayout {
  /// The strip along the foot that is cleared for the caption, and the caption in it.
  QRectF captionBand;
  PlacedText caption;
  /// The centre of the point's mark.
  QPointF mark;
  /// The point's code beside the mark.
  PlacedText label;
  /// The region's notes, in drawing order.
  QList<PlacedText> notes;
};

/// The fonts of the three sorts of text, all from the labels' family.
QFont LabelFont(const QFont& family);
QFont NoteFont(const QFont& family);
QFont CaptionFont(const QFont& family);

/// Lays out the picture of `location` on `region` in `frame`: the label stands beside the
/// mark on the side the location names, moved back inside the frame above the caption.
LocationLayout LayOutLocation(const QRectF& frame, const Region& region, const Location& location, const QFont& family);

/// Why the picture would not read well — two of its texts (label, notes, caption) or a
/// text and the mark over each other, or a note in the caption band — or an empty string.
QString FindClash(const LocationLayout& layout);

}  // namespace korvel::picturegen
