#pragma once

// PNG pictures for the modules the tests build, written by Qt's own encoder as the build's
// picture generator writes them.

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <vector>

namespace korvel::pe::test {

inline std::vector<std::uint8_t> WritePng(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {png.begin(), png.end()};
}

/// A picture of `size` in the colour `rgb`, as a PNG of the given format.
inline std::vector<std::uint8_t> SolidPng(QSize size, QRgb rgb, QImage::Format format = QImage::Format_RGB32) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(rgb);
  return WritePng(image.convertToFormat(format));
}

}  // namespace korvel::pe::test
