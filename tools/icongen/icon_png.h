#pragma once

#include <QImage>

namespace korvel::icongen {

struct IconDrawing;

/// The drawing painted at its own size, antialiased.
QImage PaintIcon(const IconDrawing& drawing);

}  // namespace korvel::icongen
