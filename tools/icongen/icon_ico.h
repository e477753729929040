#pragma once

#include <QByteArray>
#include <QList>

class QImage;

namespace korvel::icongen {

/// A Windows icon file holding each image as its own size: the program's icon in
/// Korvel.exe, the installer and the Start menu. Images up to 128 pixels are stored as
/// 32-bit bitmaps, which every Windows and resource compiler reads; 256 pixels as PNG,
/// as Windows itself stores its largest size.
QByteArray IconIco(const QList<QImage>& images);

}  // namespace korvel::icongen
