#pragma once

#include <QStringView>
#include <string_view>

namespace korvel::picturegen {

/// How one sort of line in a region drawing looks: skin, bone, crease, tendon…
struct ShapeStyle {
  /// As written at the start of a shape line in the region file.
  std::string_view name;
  /// Pen colour as 0xRRGGBB.
  unsigned pen;
  qreal width;
  /// Fill colour of closed shapes as 0xRRGGBB, or kNoFill.
  unsigned fill;
  bool dashed;
};

constexpr unsigned kNoFill = 0xFFFFFFFFu;

/// The grey of a location picture's small words, its notes and its caption: dark enough
/// to read at 4.5 : 1 on the white they stand on, and no darker than the limb's outline.
constexpr unsigned kWordsGrey = 0x595959;

/// The style called `name`, or nullptr if there is none.
const ShapeStyle* FindShapeStyle(QStringView name);

}  // namespace korvel::picturegen
