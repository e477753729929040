#pragma once

#include <QImage>
#include <QString>

class QSize;

namespace korvel::rtf {

/// The word a placeholder shows where a picture cannot be drawn.
QString PictureWord();

/// A framed, lightly shaded box of `size` pixels standing for a picture Qt cannot read
/// (Windows metafiles above all, which Word and LibreOffice still write). The word is
/// drawn only where a QGuiApplication runs, since text needs its fonts; tools and tests
/// without one get the frame alone.
QImage PicturePlaceholder(const QSize& size);

}  // namespace korvel::rtf
