#pragma once

#include <string>

namespace korvel {

/// `value` in decimal, with leading zeros up to `width` digits: "05", "2004".
inline std::string ZeroPadded(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  // Appended rather than concatenated: GCC 12 at -O3 warns falsely (-Wrestrict) on
  // "0" + std::string.
  std::string text(digits.size() < width ? width - digits.size() : 0, '0');
  text += digits;
  return text;
}

}  // namespace korvel
