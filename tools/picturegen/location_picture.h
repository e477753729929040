#pragma once

class QFont;
class QPainter;
class QRect;

namespace korvel::picturegen {

struct Location;
struct Region;

/// Draws `region` into `frame` (its coordinates are the frame's pixels), its caption in
/// grey along the foot, and the point of `location` over it: a red dot in a red ring,
/// with the point's code beside it on the side the location names, kept inside the frame.
void PaintLocation(QPainter& painter, const QRect& frame, const Region& region, const Location& location,
                   const QFont& labelFont);

}  // namespace korvel::picturegen
