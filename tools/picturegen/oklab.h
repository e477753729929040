#pragma once

#include <QRgb>

namespace korvel::picturegen {

/// A colour in Björn Ottosson's Oklab space, where equal distances look about equally
/// different: L is lightness from 0 to 1, a and b the green–red and blue–yellow axes.
struct Oklab {
  float L = 0;
  float a = 0;
  float b = 0;
};

/// The sRGB colour (its alpha ignored) in Oklab.
Oklab ToOklab(QRgb rgb);

/// The squared distance; about 0.02 between two colours is the smallest difference an eye
/// notices side by side.
float SquaredDistance(const Oklab& x, const Oklab& y);

}  // namespace korvel::picturegen
