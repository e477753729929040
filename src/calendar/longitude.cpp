#include "calendar/longitude.h"

#include <charconv>
#include <string>

namespace korvel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at the start of text.
std::size_t DigitsAt(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

// Digits, then optionally one decimal sign and more digits, and nothing else. Checked here
// rather than left to the number parser, which would take "inf", "nan" and exponents.
bool IsPlainDecimal(std::string_view text) {
  const std::size_t whole = DigitsAt(text);
  if (whole == 0) return false;
  if (whole == text.size()) return true;
  if (text[whole] != '.' && text[whole] != ',') return false;
  const std::string_view fraction = text.substr(whole + 1);
  return !fraction.empty() && DigitsAt(fraction) == fraction.size();
}

}  // namespace

std::optional<double> ParseLongitude(std::string_view text) {
  // The minus sign U+2212, as typeset text and the program's own message write it, as
  // well as the hyphen-minus of a keyboard.
  constexpr std::string_view kMinusSign = "\xE2\x88\x92";
  bool west = false;
  if (text.starts_with(kMinusSign)) {
    west = true;
    text.remove_prefix(kMinusSign.size());
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    west = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!IsPlainDecimal(text)) return std::nullopt;

  // from_chars reads the same in every locale; it only knows the dot.
  std::string digits(text);
  for (char& c : digits)
    if (c == ',') c = '.';
  double degrees = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), degrees);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;

  if (west) degrees = -degrees;
  if (degrees < kMostWesterlyLongitude || degrees > kMostEasterlyLongitude) return std::nullopt;
  return degrees;
}

}  // namespace korvel
