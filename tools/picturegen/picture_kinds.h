#pragma once
// picturegen draws the pictures of the resource modules and the about-box banner
// at build time, so that none of them is a committed binary. A table
// (picture_table.h) names each picture, its size, its kind and its content; the
// kind (below) turns size and content into an image, which main.cpp writes as BMP
// for the modules' BITMAP resources or as PNG for Qt resources; drawn again at twice
// the size, the modules' copies for screens of a higher pixel density. The location
// pictures draw on an atlas (atlas.h): region drawings of the limbs (region_file.h)
// and where each point lies on them (location_table.h). location_layout.h places each
// picture's mark and texts, and reading the atlas fails when one of them would cover
// another. A new sort of picture is one more row in kPictureKinds and one more paint
// function.

#include <QStringView>
#include <string_view>

class QImage;
class QSize;
class QString;

namespace korvel::picturegen {

struct PictureSources;

struct PictureKind {
  /// As written in the kind column of a picture table.
  std::string_view name;
  /// Draws the row's content into a new image of the row's size, `scale` device pixels to
  /// each of the size's (QImage::devicePixelRatio), the drawing the same at every scale;
  /// a null image when the content is not something this kind can draw.
  QImage (*draw)(QSize size, int scale, const PictureSources& sources, const QString& content);
};

/// The kind called `name`, or nullptr if there is none.
const PictureKind* FindPictureKind(QStringView name);

}  // namespace korvel::picturegen
