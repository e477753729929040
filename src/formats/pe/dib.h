#pragma once

#include <cstdint>
#include <vector>

#include "formats/pe/byte_view.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// Every row of a bitmap.
constexpr std::uint64_t kAllRows = UINT64_MAX;

struct BitmapInfo {
  int width = 0;
  int height = 0;  ///< rows, whichever way up they are stored
  int bitsPerPixel = 0;
};

/// The parts of a DIB that passed CheckDib, in bytes.
struct DibLayout {
  BitmapInfo info;
  std::uint64_t headerSize = 0;  ///< with the colour masks that follow a 40-byte BI_BITFIELDS header
  std::uint64_t paletteSize = 0;
  std::uint64_t pixelSize = 0;
  std::uint64_t stride = 0;  ///< bytes of one row, padded to 32 bits
  bool coreHeader = false;   ///< a 12-byte BITMAPCORE header, with 16-bit sizes
  bool topDown = false;      ///< rows stored from the top, as a negative height says

  std::uint64_t size() const { return headerSize + paletteSize + pixelSize; }
};

/// Checks a bitmap resource (a DIB: header, colour table, pixels, no file header) before
/// anything is allocated for it: a header we know, sane dimensions, an uncompressed or
/// bit-field format, every byte of palette and pixels present, and every pixel of an
/// indexed DIB naming an entry of its colour table.
Result<DibLayout> CheckDib(const ByteView& dib);

/// A complete .bmp file: a BITMAPFILEHEADER followed by the DIB, once it passes CheckDib;
/// of the pixels, only the top `topRows` rows, for a control that shows the top of a
/// picture and need not read or decode the rest.
Result<std::vector<std::uint8_t>> BmpFile(const ByteView& dib, std::uint64_t topRows = kAllRows);

}  // namespace korvel::pe
