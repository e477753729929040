#pragma once

#include <qnamespace.h>

class QFont;
class QPainter;
class QRectF;
class QString;

namespace korvel::picturegen {

/// Draws `text` in the painter's brush, one character to a slot, the slots following
/// one another along `direction` and centred as a group in `area`. A slot is as broad
/// as the area and at most as long, so all characters share one size and keep the
/// proportions the font gives them; each is centred on its ink in its slot.
void PaintGlyphRow(QPainter& painter, const QRectF& area, Qt::Orientation direction, const QFont& font,
                   const QString& text);

}  // namespace korvel::picturegen
