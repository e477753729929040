#pragma once
// The contrast of a text colour against its background, as the Web Content Accessibility
// Guidelines measure it: the ratio of the two colours' relative luminances, each plus
// 0.05, from 1 : 1 (the same colour) to 21 : 1 (black on white).

#include <QColor>
#include <algorithm>
#include <cmath>

namespace korvel::testing {

/// The least contrast of normal text, WCAG 2 level AA.
constexpr double kLeastTextContrast = 4.5;

/// A colour channel of sRGB, 0 … 1, as the light it stands for.
inline double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

/// A colour as it shows over an opaque background: a half-transparent text colour (a
/// style's hint text) is that much of the background.
inline QColor Over(const QColor& colour, const QColor& background) {
  const double a = colour.alphaF();
  return QColor::fromRgbF(static_cast<float>(a * colour.redF() + (1 - a) * background.redF()),
                          static_cast<float>(a * colour.greenF() + (1 - a) * background.greenF()),
                          static_cast<float>(a * colour.blueF() + (1 - a) * background.blueF()));
}

inline double ContrastRatio(const QColor& text, const QColor& background) {
  const double shown = RelativeLuminance(Over(text, background));
  const double ground = RelativeLuminance(background);
  return (std::max(shown, ground) + 0.05) / (std::min(shown, ground) + 0.05);
}

}  // namespace korvel::testing
