#pragma once

#include <QByteArray>

class QImage;

namespace korvel::picturegen {

/// A .bmp file of an indexed image (QImage::Format_Indexed8): 4 bits a pixel when its
/// colour table has at most 16 entries, else 8, with a colour table of just the image's
/// entries and rows stored bottom-up, as Windows' own tools write a palette bitmap.
QByteArray PaletteBmp(const QImage& indexed);

}  // namespace korvel::picturegen
