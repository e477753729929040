#pragma once

class QFont;
class QPainter;

namespace korvel::picturegen {

struct LocationLayout;
struct Region;

/// Draws `region` as `layout` places it (its coordinates are the picture's pixels), its
/// caption in grey along the foot, and the point over it: a red dot in a red ring, with
/// the point's code beside it. `family` is the face of all three sorts of text.
void PaintLocation(QPainter& painter, const LocationLayout& layout, const Region& region, const QFont& family);

}  // namespace korvel::picturegen
