#pragma once

#include <cstdint>
#include <vector>

#include "formats/pe/byte_view.h"
#include "formats/pe/dib.h"
#include "formats/pe/result.h"

namespace korvel::pe {

/// Checks a PNG picture stored as a module's RT_RCDATA before any decoder sees it: the
/// signature, an IHDR chunk first with a size within kMaxBitmapSide, a colour type and
/// bit depth the format allows, and no more than kMaxPngSize bytes in all. The chunks
/// after it are the decoder's to check; their size is bounded by the data's.
Result<BitmapInfo> CheckPng(const ByteView& png);

/// The PNG's bytes, once it passes CheckPng, for QImage::fromData(bytes, "PNG").
Result<std::vector<std::uint8_t>> PngFile(const ByteView& png);

}  // namespace korvel::pe
