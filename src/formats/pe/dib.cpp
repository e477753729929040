#include "formats/pe/dib.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "formats/pe/limits.h"

namespace korvel::pe {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
// BITMAPV2INFOHEADER and later carry the colour masks inside the header.
constexpr std::uint32_t kHeaderWithMasksSize = 52;
// Far above BITMAPV5HEADER's 124; keeps every checked DIB, and so its .bmp file, below 4 GiB.
constexpr std::uint32_t kMaxHeaderSize = 4096;
constexpr std::uint32_t kMasksSize = 3 * sizeof(std::uint32_t);
constexpr std::uint32_t kFileHeaderSize = 14;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::array<std::uint16_t, 6> kBitDepths = {1, 4, 8, 16, 24, 32};
constexpr std::uint16_t kMaxIndexedDepth = 8;

static_assert(kFileHeaderSize + kMaxHeaderSize + kMasksSize + kMaxPaletteEntries * 4 +
                      (kMaxBitmapSide * 32 + 31) / 32 * 4 * kMaxBitmapSide <=
                  0xffffffff,
              "a .bmp file records its size in 32 bits");

struct CoreHeader {
  std::uint32_t size;
  std::uint16_t width;
  std::uint16_t height;
  std::uint16_t planes;
  std::uint16_t bitCount;
};
static_assert(sizeof(CoreHeader) == kCoreHeaderSize);

struct InfoHeader {
  std::uint32_t size;
  std::int32_t width;
  std::int32_t height;  ///< negative for rows stored top-down
  std::uint16_t planes;
  std::uint16_t bitCount;
  std::uint32_t compression;
  std::uint32_t sizeImage;
  std::int32_t xPelsPerMeter;
  std::int32_t yPelsPerMeter;
  std::uint32_t colorsUsed;
  std::uint32_t colorsImportant;
};
static_assert(sizeof(InfoHeader) == kInfoHeaderSize);

/// What the checks need, whichever of the two header kinds the DIB has.
struct Header {
  std::uint32_t size;
  std::int64_t width;
  std::int64_t height;
  std::uint16_t planes;
  std::uint16_t bitCount;
  std::uint32_t compression;
  std::uint32_t colorsUsed;
  std::uint32_t paletteEntrySize;  ///< RGBTRIPLE after a core header, RGBQUAD after the others
};

Result<Header> ReadHeader(const ByteView& dib) {
  const auto size = dib.read<std::uint32_t>(0);
  if (!size) return size.error();
  if (*size == kCoreHeaderSize) {
    const auto core = dib.read<CoreHeader>(0);
    if (!core) return core.error();
    return Header{*size, core->width, core->height, core->planes, core->bitCount, kBiRgb, 0, 3};
  }
  if (*size < kInfoHeaderSize || *size > kMaxHeaderSize || !dib.contains(0, *size)) return dib.fail(0);
  const auto info = dib.read<InfoHeader>(0);
  if (!info) return info.error();
  return Header{*size, info->width, info->height, info->planes, info->bitCount, info->compression, info->colorsUsed, 4};
}

// A negative height stores the rows top-down.
std::int64_t Rows(const Header& header) { return header.height < 0 ? -header.height : header.height; }

bool SaneFormat(const Header& header) {
  return header.planes == 1 && header.width > 0 && Rows(header) > 0 &&
         std::find(kBitDepths.begin(), kBitDepths.end(), header.bitCount) != kBitDepths.end();
}

bool WithinSizeLimit(const Header& header) { return header.width <= kMaxBitmapSide && Rows(header) <= kMaxBitmapSide; }

// Bytes of colour masks after the header; nothing when the format has none in that place.
Result<std::uint64_t> MasksSize(const ByteView& dib, const Header& header) {
  if (header.compression == kBiRgb) return 0;
  const bool bitfields = header.compression == kBiBitfields && (header.bitCount == 16 || header.bitCount == 32);
  if (!bitfields || (header.size > kInfoHeaderSize && header.size < kHeaderWithMasksSize)) return dib.fail(0);
  return header.size == kInfoHeaderSize ? kMasksSize : 0;
}

// An indexed DIB has a colour for each value, or as many as it says it uses; a direct-colour
// one may carry an optional table the pixels do not refer to.
Result<std::uint64_t> PaletteEntries(const ByteView& dib, const Header& header) {
  if (header.bitCount > kMaxIndexedDepth) {
    if (header.colorsUsed > kMaxPaletteEntries) return dib.fail(0);
    return header.colorsUsed;
  }
  const std::uint32_t values = 1u << header.bitCount;
  if (header.colorsUsed > values) return dib.fail(0);
  return header.colorsUsed == 0 ? values : header.colorsUsed;
}

/// For each byte value, the largest of the `bits`-wide indices packed into it.
constexpr std::array<std::uint8_t, 256> LargestPackedIndex(unsigned bits) {
  std::array<std::uint8_t, 256> largest{};
  for (unsigned byte = 0; byte < 256; ++byte)
    for (unsigned shift = 0; shift < 8; shift += bits)
      largest[byte] = std::max(largest[byte], static_cast<std::uint8_t>((byte >> shift) & ((1u << bits) - 1)));
  return largest;
}
constexpr std::array kLargestOf1Bit = LargestPackedIndex(1);
constexpr std::array kLargestOf4Bits = LargestPackedIndex(4);

// The largest index among a row's first `width` pixels, the bits past them being padding.
unsigned LargestIndex(std::span<const std::uint8_t> row, std::uint64_t width, std::uint16_t bits) {
  if (bits == 8) return *std::max_element(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(width));
  const auto& largest = bits == 4 ? kLargestOf4Bits : kLargestOf1Bit;
  const std::uint64_t wholeBytes = width * bits / 8;
  unsigned result = 0;
  for (std::uint64_t i = 0; i < wholeBytes; ++i) result = std::max<unsigned>(result, largest[row[i]]);
  if (const unsigned usedBits = width * bits % 8; usedBits > 0)
    result = std::max<unsigned>(result, largest[row[wholeBytes] & (0xff00u >> usedBits) & 0xffu]);
  return result;
}

// A colour table shorter than the depth allows leaves some values without a colour; a
// pixel holding one is a broken bitmap, which decoders would otherwise each paint their way.
bool IndicesWithinPalette(const ByteView& pixels, const Header& header, std::uint64_t stride, std::uint64_t entries) {
  if (header.bitCount > kMaxIndexedDepth || entries >= (1u << header.bitCount)) return true;
  std::vector<std::uint8_t> bytes;
  if (pixels.appendTo(bytes, 0, pixels.size())) return false;
  const auto width = static_cast<std::uint64_t>(header.width);
  // A row's stride holds its width's pixels, so the row's bytes cover every index.
  for (std::uint64_t offset = 0; offset + stride <= bytes.size(); offset += stride)
    if (LargestIndex(std::span(bytes).subspan(offset, stride), width, header.bitCount) >= entries) return false;
  return true;
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The copied header of a .bmp file made to hold only `rows` rows: its height, and for
// the headers that record it, the size of the pixels.
void SetRows(std::vector<std::uint8_t>& file, const DibLayout& layout, std::uint64_t rows) {
  constexpr std::size_t kCoreHeight = kFileHeaderSize + 6;  // bcHeight, 16 bits
  constexpr std::size_t kInfoHeight = kFileHeaderSize + 8;  // biHeight, 32 bits, negative for top-down
  constexpr std::size_t kSizeImage = kFileHeaderSize + 20;
  const auto height = static_cast<std::uint32_t>(rows);
  if (layout.coreHeader) return PutLittleEndian(file, kCoreHeight, height, 2);
  PutLittleEndian(file, kInfoHeight,
                  layout.topDown ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(height)) : height, 4);
  PutLittleEndian(file, kSizeImage, static_cast<std::uint32_t>(layout.stride * rows), 4);
}

}  // namespace

Result<DibLayout> CheckDib(const ByteView& checked) {
  const ByteView dib = checked.reporting(ErrorCode::BadBitmap);
  const auto header = ReadHeader(dib);
  if (!header) return header.error();
  if (!SaneFormat(*header)) return dib.fail(0);
  if (!WithinSizeLimit(*header)) return dib.reporting(ErrorCode::BitmapTooLarge).fail(0);
  const auto masks = MasksSize(dib, *header);
  if (!masks) return masks.error();
  const auto entries = PaletteEntries(dib, *header);
  if (!entries) return entries.error();

  // Rows are padded to whole 32-bit words.
  const auto rows = static_cast<std::uint64_t>(Rows(*header));
  const std::uint64_t stride = (static_cast<std::uint64_t>(header->width) * header->bitCount + 31) / 32 * 4;
  DibLayout layout;
  layout.info = BitmapInfo{static_cast<int>(header->width), static_cast<int>(rows), header->bitCount};
  layout.headerSize = header->size + *masks;
  layout.paletteSize = *entries * header->paletteEntrySize;
  layout.pixelSize = stride * rows;
  layout.stride = stride;
  layout.coreHeader = header->size == kCoreHeaderSize;
  layout.topDown = header->height < 0;
  if (layout.size() > dib.size()) return dib.fail(0);
  const auto pixels = dib.sub(layout.headerSize + layout.paletteSize, layout.pixelSize);
  if (!pixels || !IndicesWithinPalette(*pixels, *header, stride, *entries)) return dib.fail(0);
  return layout;
}

Result<std::vector<std::uint8_t>> BmpFile(const ByteView& dib, std::uint64_t topRows) {
  const auto layout = CheckDib(dib);
  if (!layout) return layout.error();
  const auto height = static_cast<std::uint64_t>(layout->info.height);
  const std::uint64_t rows = std::min(height, topRows);
  const std::uint64_t headSize = layout->headerSize + layout->paletteSize;
  const std::uint64_t pixelSize = layout->stride * rows;
  // Rows stored bottom-up keep the top of the picture at the end.
  const std::uint64_t firstRow = layout->topDown ? 0 : height - rows;
  std::vector<std::uint8_t> file;
  file.reserve(kFileHeaderSize + headSize + pixelSize);
  file.push_back('B');
  file.push_back('M');
  AppendU32(file, static_cast<std::uint32_t>(kFileHeaderSize + headSize + pixelSize));  // bfSize
  AppendU32(file, 0);                                                                   // bfReserved1 and 2
  AppendU32(file, static_cast<std::uint32_t>(kFileHeaderSize + headSize));              // bfOffBits
  if (const auto error = dib.appendTo(file, 0, headSize)) return *error;
  if (const auto error = dib.appendTo(file, headSize + firstRow * layout->stride, pixelSize)) return *error;
  if (rows < height) SetRows(file, *layout, rows);
  return file;
}

}  // namespace korvel::pe
