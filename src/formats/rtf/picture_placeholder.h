#pragma once

#include <QImage>
#include <QString>
#include <vector>

class QSize;
class QTextDocument;
class QTextFormat;

namespace korvel::rtf {

/// The word a placeholder shows where a picture cannot be drawn.
QString PictureWord();

/// A framed, lightly shaded box of `size` pixels standing for a picture Qt cannot read
/// (Windows metafiles above all, which Word and LibreOffice still write). The word is
/// drawn only where a QGuiApplication runs, since text needs its fonts; tools and tests
/// without one get the frame alone.
QImage PicturePlaceholder(const QSize& size);

/// Marks the format of a placeholder, so that what stands for a picture is told apart
/// from a picture that shows.
void MarkAsPlaceholder(QTextFormat& format);

/// The pictures of a document, counted from 1 in reading order, that a placeholder
/// stands for: what a reader of it will not see.
std::vector<int> PicturesNotShown(const QTextDocument& document);

}  // namespace korvel::rtf
