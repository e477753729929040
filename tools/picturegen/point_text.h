#pragma once

class QPointF;
class QString;

namespace korvel::picturegen {

/// Reads "X,Y" (decimal, optionally negative) as region files and location tables write
/// a point; false when the text is not one.
bool ParsePoint(const QString& text, QPointF& point);

}  // namespace korvel::picturegen
