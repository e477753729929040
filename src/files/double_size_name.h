#pragma once
// The build draws every picture of a module twice: at its own size, stored as a BITMAP
// under the picture's name, and at kDoubleSizeScale times that for screens whose device
// pixel ratio is above 1, stored as PNG data (RT_RCDATA) under the name derived here.
// picturegen names what it draws by this rule, and the look-ups and the data check find
// the copies by it.

#include <string>
#include <string_view>

namespace korvel {

/// How many times larger than its picture the copy is drawn, in each direction.
constexpr int kDoubleSizeScale = 2;

/// What the double-size copy is called: the picture's name with ".2X". A picture's own
/// name holds only letters, digits and underscores, so no copy's name is another picture's,
/// and windres takes the dot in a name without quotes.
inline std::string DoubleSizeName(std::string_view name) { return std::string(name) + ".2X"; }

}  // namespace korvel
