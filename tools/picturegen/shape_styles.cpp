#include "picturegen/shape_styles.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>

namespace korvel::picturegen {
namespace {

// Skin is a warm outline on a pale flesh fill; what lies beneath it (bones, tendons,
// vessels) is drawn lighter and cooler, so that the silhouette reads first and the
// landmarks second. A bump is a bony prominence felt under the skin (a malleolus, the
// patella), drawn stronger than the bones around it. Creases are thin and dark, as
// they are on the skin.
constexpr std::array kShapeStyles{
    ShapeStyle{"skin", 0x6b4f3a, 1.4, 0xf8e6d6, false},  ShapeStyle{"nail", 0x9c7b66, 0.9, 0xfdf3ee, false},
    ShapeStyle{"bone", 0xb4a696, 0.9, kNoFill, false},   ShapeStyle{"bump", 0x86786a, 1.1, 0xf2dccb, false},
    ShapeStyle{"crease", 0x7a5a46, 0.9, kNoFill, false}, ShapeStyle{"tendon", 0x6f8aa0, 1.3, kNoFill, false},
    ShapeStyle{"muscle", 0xc29f88, 0.9, kNoFill, false}, ShapeStyle{"artery", 0xc05050, 1.0, kNoFill, true},
    ShapeStyle{"guide", 0xa8a8a8, 0.8, kNoFill, true},   ShapeStyle{"note", kWordsGrey, 1.0, kNoFill, false},
};

}  // namespace

const ShapeStyle* FindShapeStyle(QStringView name) {
  const auto* found = std::find_if(kShapeStyles.begin(), kShapeStyles.end(), [name](const ShapeStyle& style) {
    return name == QLatin1StringView(style.name.data(), style.name.size());
  });
  return found == kShapeStyles.end() ? nullptr : found;
}

}  // namespace korvel::picturegen
