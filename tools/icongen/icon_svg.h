#pragma once

#include <QByteArray>

namespace korvel::icongen {

struct IconDrawing;

/// The drawing as a standalone SVG document of plain filled paths: no text, no fonts,
/// nothing a desktop's SVG renderer could lack.
QByteArray IconSvg(const IconDrawing& drawing);

}  // namespace korvel::icongen
