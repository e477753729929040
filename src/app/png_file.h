#pragma once

class QImage;
class QString;

namespace korvel {

/// Writes a picture as a PNG file without compression: 8-bit RGB, every row unfiltered,
/// the data in stored deflate blocks. Any reader takes it; writing it costs a fraction
/// of what compressing costs, which is most of a snapshot tour. False when the file
/// cannot be written.
bool WriteUncompressedPng(const QImage& picture, const QString& path);

}  // namespace korvel
