#pragma once

#include <QImage>

namespace korvel::picturegen {

/// The most colours an 8-bit palette holds.
constexpr int kMaxPaletteColours = 256;

/// `image` as an indexed image (QImage::Format_Indexed8) of at most `colours` colours.
/// When the drawing's own colours fit, the table holds exactly them, so characters and
/// trigrams are stored as drawn. Otherwise the colours are clustered by k-means in Oklab,
/// started from a median cut, and each cluster takes the drawing's own colour nearest its
/// centre: flat fills (skin, paper, lines) keep their exact colour, and only the blends
/// along anti-aliased edges move, by less than an eye notices. No dithering, which would
/// sprinkle noise over the flat fills.
QImage ToPalette(const QImage& image, int colours = kMaxPaletteColours);

}  // namespace korvel::picturegen
