#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "formats/rtf/control_words.h"
#include "formats/rtf/formats.h"

namespace korvel::rtf {

/// Where a shape's picture goes: in the line at its anchor, or in a paragraph of its own
/// there, aligned as the shape lies on the page.
enum class ShapePlacement { Inline, Left, Center, Right };

/// The \shpinst destination of a shape: its box in twips (\shpleft … \shpbottom) and the
/// properties {\sp{\sn name}{\sv value}} that place its picture: pib, the picture itself,
/// and posh, posrelh, its horizontal position. Word and Writer draw a shape from these and
/// keep \shprslt only for readers without shapes.
class ShapeReader {
 public:
  void begin();
  /// Applies the word when it places the shape; false when it does not.
  bool handle(Word word, int value);
  void startName() { name_.clear(); }
  void addName(std::string_view bytes);
  void startValue() { value_.clear(); }
  void addValue(std::string_view bytes);
  /// The value of the property named last is complete.
  void endValue();

  /// Whether a \pict in the value being read is the shape's picture.
  bool valueIsPicture() const { return name_ == "pib"; }
  void pictureRead() { hasPicture_ = true; }
  bool hasPicture() const { return hasPicture_; }

  /// The picture shown at the size of the shape's box, which is what word processors draw.
  void sizePicture(Picture& picture) const;
  /// The box's width in twips; 0 when it gives none.
  int width() const { return std::max(right_ - left_, 0); }
  /// `marginLeft` and `columnWidth` are the page's, in twips.
  ShapePlacement placement(int marginLeft, int columnWidth) const;

 private:
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  bool relativeToPage_ = false;       ///< the box is measured from the page's edge, not from the margin
  int horizontalAlignment_ = 0;       ///< posh: 0 at the box's place, 1 left, 2 centred, 3 right
  bool relativeToCharacter_ = false;  ///< posrelh 3: the box is measured from its anchor's character
  bool hasPicture_ = false;
  std::string name_;
  std::string value_;
};

}  // namespace korvel::rtf
