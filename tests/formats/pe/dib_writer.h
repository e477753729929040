#pragma once

// Small DIBs in each format the reader accepts, all showing the same kind of picture, for
// the tests and for the fixture module's bitmap.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvel::pe::test {

struct DibFormat {
  int width = 3;
  int height = 2;  ///< negative: rows stored top-down
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;  ///< 0 BI_RGB, 3 BI_BITFIELDS
  std::uint32_t headerSize = 40;  ///< 12 (core), 40, or larger with the colour masks inside
};

/// The bitmap of the fixture module: 4 bits per pixel with an 8-colour table, an odd width
/// so rows are padded.
constexpr DibFormat kFixtureFormat{5, 3, 4, 0, 40};

/// The eight colours whose channels are all 0 or 255: whatever a decoder does with the low
/// bits of a channel, the top bit tells them apart.
constexpr std::uint32_t CornerColour(int c) {
  return ((c & 4) != 0 ? 0xff0000u : 0u) | ((c & 2) != 0 ? 0x00ff00u : 0u) | ((c & 1) != 0 ? 0x0000ffu : 0u);
}

/// Colour-table entries the writer gives an indexed format: as many corner colours as fit,
/// but always a full table after a core header, which cannot say how many it holds.
inline int PaletteSize(const DibFormat& format) {
  if (format.bitsPerPixel > 8) return 0;
  return format.headerSize == 12 ? 1 << format.bitsPerPixel : std::min(8, 1 << format.bitsPerPixel);
}

inline int ColourIndex(const DibFormat& format, int x, int y) {
  const int colours = format.bitsPerPixel <= 8 ? std::min(8, 1 << format.bitsPerPixel) : 8;
  return (x + 3 * y) % colours;
}

/// The colour of the picture at (x, y), y counted from the top.
inline std::uint32_t PictureColour(const DibFormat& format, int x, int y) {
  return CornerColour(ColourIndex(format, x, y));
}

namespace detail {

inline void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline bool HasBitfields(const DibFormat& format) { return format.compression == 3; }

inline std::uint32_t PixelValue(const DibFormat& format, int x, int y) {
  if (format.bitsPerPixel <= 8) return static_cast<std::uint32_t>(ColourIndex(format, x, y));
  const std::uint32_t rgb = PictureColour(format, x, y);
  const std::uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
  if (format.bitsPerPixel != 16) return rgb;                             // stored B, G, R (and a spare byte at 32 bits)
  return HasBitfields(format) ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3  // 5-6-5
                              : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;  // 5-5-5
}

inline std::vector<std::uint32_t> Masks(const DibFormat& format) {
  if (format.bitsPerPixel == 16) return {0xf800, 0x07e0, 0x001f};
  return {0xff0000, 0x00ff00, 0x0000ff};
}

inline void AppendHeader(std::vector<std::uint8_t>& out, const DibFormat& format) {
  const auto width = static_cast<std::uint32_t>(format.width);
  const auto height = static_cast<std::uint32_t>(format.height);
  if (format.headerSize == 12) {
    Append(out, 12, 4);
    Append(out, width, 2);
    Append(out, height, 2);
    Append(out, 1, 2);  // planes
    Append(out, format.bitsPerPixel, 2);
    return;
  }
  const auto colours = static_cast<std::uint32_t>(PaletteSize(format));
  Append(out, format.headerSize, 4);
  Append(out, width, 4);
  Append(out, height, 4);
  Append(out, 1, 2);  // planes
  Append(out, format.bitsPerPixel, 2);
  Append(out, format.compression, 4);
  out.resize(out.size() + 12, 0);  // image size (may be 0 when uncompressed) and resolution
  // A full colour table may leave its size unsaid; a shorter one must say it.
  const bool fullTable = format.bitsPerPixel <= 8 && colours == (1u << format.bitsPerPixel);
  Append(out, fullTable ? 0 : colours, 4);
  Append(out, 0, 4);  // important colours
  // A 40-byte header is followed by the masks; BITMAPV2INFOHEADER and later hold them.
  if (HasBitfields(format) || format.headerSize >= 52)
    for (const std::uint32_t mask : Masks(format)) Append(out, HasBitfields(format) ? mask : 0, 4);
  if (format.headerSize > 52) out.resize(out.size() + format.headerSize - 52, 0);
}

}  // namespace detail

/// A DIB (header, colour table, pixels) as a bitmap resource stores it.
inline std::vector<std::uint8_t> WriteDib(const DibFormat& format) {
  std::vector<std::uint8_t> dib;
  detail::AppendHeader(dib, format);
  for (int i = 0; i < PaletteSize(format); ++i)
    detail::Append(dib, i < 8 ? CornerColour(i) : 0, format.headerSize == 12 ? 3 : 4);
  const int rows = format.height < 0 ? -format.height : format.height;
  const std::size_t stride = (static_cast<std::size_t>(format.width) * format.bitsPerPixel + 31) / 32 * 4;
  for (int stored = 0; stored < rows; ++stored) {
    const int y = format.height < 0 ? stored : rows - 1 - stored;
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < format.width; ++x) {
      const std::uint32_t value = detail::PixelValue(format, x, y);
      const std::size_t bit = static_cast<std::size_t>(x) * format.bitsPerPixel;
      if (format.bitsPerPixel < 8) {
        row[bit / 8] |= static_cast<std::uint8_t>(value << (8 - format.bitsPerPixel - bit % 8));
      } else {
        for (int i = 0; i < format.bitsPerPixel / 8; ++i)
          row[bit / 8 + i] = static_cast<std::uint8_t>(value >> (8 * i));
      }
    }
    dib.insert(dib.end(), row.begin(), row.end());
  }
  return dib;
}

}  // namespace korvel::pe::test
