#include "picturegen/palette_bmp.h"

#include <QImage>
#include <QList>
#include <QRgb>

namespace korvel::picturegen {
namespace {

constexpr int kFileHeaderSize = 14;  // BITMAPFILEHEADER
constexpr int kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int kColourEntrySize = 4;  // RGBQUAD
constexpr int kNibbleColours = 16;
constexpr quint32 kPixelsPerMetre = 2835;  // 72 dots per inch, as drawn for the screen

void Append(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One row of indices, padded to whole 32-bit words; at 4 bits the left pixel takes the high nibble.
QByteArray Row(const QImage& indexed, int y, int bitsPerPixel, int stride) {
  QByteArray row(stride, '\0');
  const uchar* indices = indexed.constScanLine(y);
  for (int x = 0; x < indexed.width(); ++x) {
    if (bitsPerPixel == 8) {
      row[x] = static_cast<char>(indices[x]);
    } else {
      const int shift = x % 2 == 0 ? 4 : 0;
      row[x / 2] = static_cast<char>(row[x / 2] | (indices[x] & 0x0f) << shift);
    }
  }
  return row;
}

}  // namespace

QByteArray PaletteBmp(const QImage& indexed) {
  const QList<QRgb> table = indexed.colorTable();
  const int bitsPerPixel = table.size() <= kNibbleColours ? 4 : 8;
  const int stride = (indexed.width() * bitsPerPixel + 31) / 32 * 4;
  const int pixelsAt = kFileHeaderSize + kInfoHeaderSize + kColourEntrySize * static_cast<int>(table.size());
  const int pixelsSize = stride * indexed.height();

  QByteArray file;
  file.reserve(pixelsAt + pixelsSize);
  file.append("BM");
  Append(file, static_cast<quint32>(pixelsAt + pixelsSize), 4);
  Append(file, 0, 4);  // reserved
  Append(file, static_cast<quint32>(pixelsAt), 4);

  Append(file, kInfoHeaderSize, 4);
  Append(file, static_cast<quint32>(indexed.width()), 4);
  Append(file, static_cast<quint32>(indexed.height()), 4);  // positive: bottom-up
  Append(file, 1, 2);                                       // planes
  Append(file, static_cast<quint32>(bitsPerPixel), 2);
  Append(file, 0, 4);  // BI_RGB, uncompressed
  Append(file, static_cast<quint32>(pixelsSize), 4);
  Append(file, kPixelsPerMetre, 4);
  Append(file, kPixelsPerMetre, 4);
  Append(file, static_cast<quint32>(table.size()), 4);  // colours used
  Append(file, 0, 4);                                   // all of them important

  for (const QRgb colour : table) {
    Append(file, static_cast<quint32>(qBlue(colour)), 1);
    Append(file, static_cast<quint32>(qGreen(colour)), 1);
    Append(file, static_cast<quint32>(qRed(colour)), 1);
    Append(file, 0, 1);
  }
  for (int y = indexed.height() - 1; y >= 0; --y) file.append(Row(indexed, y, bitsPerPixel, stride));
  return file;
}

}  // namespace korvel::picturegen
