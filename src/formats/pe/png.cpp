#include "formats/pe/png.h"

#include <algorithm>
#include <array>

#include "formats/pe/limits.h"

namespace korvel::pe {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint32_t kHeaderLength = 13;  // IHDR's data
constexpr std::array<std::uint8_t, 4> kHeaderType = {'I', 'H', 'D', 'R'};

/// The signature and the IHDR chunk as stored; PNG's integers are big-endian.
struct Head {
  std::array<std::uint8_t, 8> signature;
  std::array<std::uint8_t, 4> length;
  std::array<std::uint8_t, 4> type;
  std::array<std::uint8_t, 4> width;
  std::array<std::uint8_t, 4> height;
  std::uint8_t bitDepth;
  std::uint8_t colourType;
  std::uint8_t compression;
  std::uint8_t filter;
  std::uint8_t interlace;
};
static_assert(sizeof(Head) == 8 + 8 + kHeaderLength);

std::uint32_t BigEndian(const std::array<std::uint8_t, 4>& bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// A colour type of the PNG specification, the bit depths it allows, and the samples of a pixel.
struct ColourType {
  std::uint8_t type;
  std::uint8_t depths;  ///< the depths are powers of two, so each is its own bit of this set
  int samples;
};

constexpr std::uint8_t kAnyDepth = 1 | 2 | 4 | 8 | 16;
constexpr std::uint8_t kWholeBytes = 8 | 16;

constexpr std::array kColourTypes = {
    ColourType{0, kAnyDepth, 1},      // grey
    ColourType{2, kWholeBytes, 3},    // RGB
    ColourType{3, 1 | 2 | 4 | 8, 1},  // palette indices
    ColourType{4, kWholeBytes, 2},    // grey and alpha
    ColourType{6, kWholeBytes, 4},    // RGB and alpha
};

// The colour type, when it allows the depth.
const ColourType* FindColourType(const Head& head) {
  const auto* found = std::find_if(kColourTypes.begin(), kColourTypes.end(),
                                   [&](const ColourType& colour) { return colour.type == head.colourType; });
  if (found == kColourTypes.end()) return nullptr;
  const bool powerOfTwo = head.bitDepth != 0 && (head.bitDepth & (head.bitDepth - 1)) == 0;
  return powerOfTwo && (found->depths & head.bitDepth) != 0 ? found : nullptr;
}

}  // namespace

Result<BitmapInfo> CheckPng(const ByteView& checked) {
  const ByteView png = checked.reporting(ErrorCode::BadPng);
  if (png.size() > kMaxPngSize) return png.fail(0);
  const auto head = png.read<Head>(0);
  if (!head) return head.error();
  if (head->signature != kSignature || BigEndian(head->length) != kHeaderLength || head->type != kHeaderType)
    return png.fail(0);
  const std::uint32_t width = BigEndian(head->width);
  const std::uint32_t height = BigEndian(head->height);
  const ColourType* colour = FindColourType(*head);
  if (width == 0 || height == 0 || colour == nullptr || head->compression != 0 || head->filter != 0 ||
      head->interlace > 1)
    return png.fail(0);
  if (width > kMaxBitmapSide || height > kMaxBitmapSide) return png.reporting(ErrorCode::BitmapTooLarge).fail(0);
  return BitmapInfo{static_cast<int>(width), static_cast<int>(height), colour->samples * head->bitDepth};
}

Result<std::vector<std::uint8_t>> PngFile(const ByteView& png) {
  const auto info = CheckPng(png);
  if (!info) return info.error();
  std::vector<std::uint8_t> bytes;
  if (const auto error = png.appendTo(bytes, 0, png.size())) return *error;
  return bytes;
}

}  // namespace korvel::pe
