#include "formats/pe/result.h"

#include <array>
#include <charconv>
#include <string_view>

namespace korvel::pe {
namespace {

struct Description {
  ErrorCode code;
  std::string_view text;
};

// One row per ErrorCode, in the enum's order.
constexpr std::array kDescriptions = {
    Description{ErrorCode::Truncated, "file ends early"},
    Description{ErrorCode::NotPe, "not a PE file"},
    Description{ErrorCode::BadHeader, "bad PE header"},
    Description{ErrorCode::BadSection, "section data outside the file"},
    Description{ErrorCode::NoResources, "no resource directory"},
    Description{ErrorCode::BadDirectory, "bad resource directory"},
    Description{ErrorCode::TooManyEntries, "too many resource directory entries"},
    Description{ErrorCode::NotFound, "resource not found"},
    Description{ErrorCode::BadString, "bad string table"},
    Description{ErrorCode::BadBitmap, "bad bitmap"},
    Description{ErrorCode::BitmapTooLarge, "bitmap larger than 4096 x 4096"},
    Description{ErrorCode::BadPng, "bad PNG picture"},
    Description{ErrorCode::Unreadable, "file changed or unreadable"},
};

constexpr bool RowsFollowEnum() {
  for (std::size_t i = 0; i < kDescriptions.size(); ++i)
    if (static_cast<std::size_t>(kDescriptions[i].code) != i) return false;
  return kDescriptions.size() == static_cast<std::size_t>(ErrorCode::Unreadable) + 1;
}
static_assert(RowsFollowEnum(), "kDescriptions needs exactly one row per ErrorCode, in order");

}  // namespace

std::string Describe(const Error& error) {
  const std::size_t row = static_cast<std::size_t>(error.code);
  const std::string_view text = row < kDescriptions.size() ? kDescriptions[row].text : "unknown error";
  char hex[16];
  const auto end = std::to_chars(std::begin(hex), std::end(hex), error.offset, 16).ptr;
  return std::string(text) + " at offset 0x" + std::string(hex, end);
}

}  // namespace korvel::pe
