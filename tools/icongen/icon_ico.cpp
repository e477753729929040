#include "icongen/icon_ico.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace korvel::icongen {
namespace {

// ICONDIR and ICONDIRENTRY, the layout of an .ico file's header and directory.
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
constexpr int kLargestBitmap = 128;

void Append16(QByteArray& out, int value) {
  char bytes[2];
  qToLittleEndian(static_cast<quint16>(value), bytes);
  out.append(bytes, 2);
}

void Append32(QByteArray& out, qint64 value) {
  char bytes[4];
  qToLittleEndian(static_cast<quint32>(value), bytes);
  out.append(bytes, 4);
}

QByteArray Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// A 32-bit bottom-up DIB whose height counts the colour rows and the 1-bit mask below
// them, as icons store it; the mask is all zeros, since the alpha channel says it all.
QByteArray Bitmap(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const int size = argb.width();
  const int maskRowBytes = (size + 31) / 32 * 4;
  QByteArray out;
  Append32(out, kBitmapHeaderSize);
  Append32(out, size);
  Append32(out, 2 * size);
  Append16(out, 1);   // planes
  Append16(out, 32);  // bits per pixel
  Append32(out, 0);   // BI_RGB
  Append32(out, (size * 4 + maskRowBytes) * size);
  for (int unused = 0; unused < 4; ++unused) Append32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) Append32(out, argb.pixel(x, y));  // little-endian BGRA
  out.append(QByteArray(maskRowBytes * size, '\0'));
  return out;
}

}  // namespace

QByteArray IconIco(const QList<QImage>& images) {
  QList<QByteArray> stored;
  for (const QImage& image : images) stored << (image.width() > kLargestBitmap ? Png(image) : Bitmap(image));
  QByteArray out;
  Append16(out, 0);
  Append16(out, 1);  // an icon, not a cursor
  Append16(out, static_cast<int>(images.size()));
  qint64 offset = kHeaderSize + kEntrySize * images.size();
  for (qsizetype i = 0; i < images.size(); ++i) {
    const int size = images[i].width();
    out.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 stands for 256
    out.append(static_cast<char>(size >= 256 ? 0 : size));
    out.append('\0');  // no palette
    out.append('\0');
    Append16(out, 1);
    Append16(out, 32);
    Append32(out, stored[i].size());
    Append32(out, offset);
    offset += stored[i].size();
  }
  for (const QByteArray& bytes : stored) out += bytes;
  return out;
}

}  // namespace korvel::icongen
