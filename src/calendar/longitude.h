#pragma once

#include <optional>
#include <string_view>

namespace korvel {

constexpr double kMostWesterlyLongitude = -180;
constexpr double kMostEasterlyLongitude = 180;

/// Reads a longitude in degrees east, negative for west: an optional sign, digits, and
/// optionally a dot or a comma and more digits ("37.62", "-74,01"). Nothing for any other
/// text, or for a value outside -180..180.
std::optional<double> ParseLongitude(std::string_view text);

}  // namespace korvel
