#include "app/png_file.h"

#include <zlib.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kLargestStoredBlock = 65535;
constexpr int kBytesPerPixel = 3;

void Append32(QByteArray& out, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) out.append(static_cast<char>((value >> shift) & 0xFF));
}

void Append16LittleEndian(QByteArray& out, std::uint16_t value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>(value >> 8));
}

QByteArray Header(const QImage& picture) {
  QByteArray header;
  Append32(header, static_cast<std::uint32_t>(picture.width()));
  Append32(header, static_cast<std::uint32_t>(picture.height()));
  // 8 bits per sample, colour type 2 (RGB), compression method 0 (deflate), filter
  // method 0 (each row names its filter), no interlace.
  for (const int byte : {8, 2, 0, 0, 0}) header.append(static_cast<char>(byte));
  return header;
}

// Each row after its filter byte 0, "none", its pixels as red, green, blue.
QByteArray Rows(const QImage& picture) {
  const QImage rgb32 = picture.convertToFormat(QImage::Format_RGB32);
  const qsizetype rowBytes = qsizetype{rgb32.width()} * kBytesPerPixel + 1;
  QByteArray rows(rgb32.height() * rowBytes, Qt::Uninitialized);
  char* out = rows.data();
  for (int y = 0; y < rgb32.height(); ++y) {
    *out++ = '\0';
    const auto* pixel = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
    for (int x = 0; x < rgb32.width(); ++x, ++pixel)
      for (const int channel : {qRed(*pixel), qGreen(*pixel), qBlue(*pixel)}) *out++ = static_cast<char>(channel);
  }
  return rows;
}

// Writes one chunk piece by piece, keeping its CRC as it goes; finish() writes the CRC.
class ChunkWriter {
 public:
  ChunkWriter(QFile& file, const char (&type)[5], qsizetype length) : file_(file) {
    QByteArray header;
    Append32(header, static_cast<std::uint32_t>(length));
    file_.write(header);
    write(type, 4);
  }

  void write(const char* data, qsizetype size) {
    crc_ = static_cast<std::uint32_t>(crc32(crc_, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
    file_.write(data, size);
  }

  void write(const QByteArray& data) { write(data.constData(), data.size()); }

  void finish() {
    QByteArray crc;
    Append32(crc, crc_);
    file_.write(crc);
  }

 private:
  QFile& file_;
  std::uint32_t crc_ = 0;
};

// The image data as a zlib stream of stored blocks: the header, blocks of at most
// 65535 bytes each with its own five-byte header, and the Adler-32 of the data.
void WriteImageData(QFile& file, const QByteArray& rows) {
  const qsizetype blocks = std::max<qsizetype>(1, (rows.size() + kLargestStoredBlock - 1) / kLargestStoredBlock);
  ChunkWriter chunk(file, "IDAT", 2 + blocks * 5 + rows.size() + 4);
  chunk.write("\x78\x01", 2);
  for (qsizetype at = 0, block = 0; block < blocks; ++block, at += kLargestStoredBlock) {
    const auto length = static_cast<std::uint16_t>(std::min(kLargestStoredBlock, rows.size() - at));
    QByteArray header;
    header.append(static_cast<char>(block + 1 == blocks ? 1 : 0));  // the last block; all stored
    Append16LittleEndian(header, length);
    Append16LittleEndian(header, static_cast<std::uint16_t>(~length));
    chunk.write(header);
    chunk.write(rows.constData() + at, length);
  }
  QByteArray adler;
  Append32(adler, static_cast<std::uint32_t>(
                      adler32(1, reinterpret_cast<const Bytef*>(rows.constData()), static_cast<uInt>(rows.size()))));
  chunk.write(adler);
  chunk.finish();
}

}  // namespace

bool WriteUncompressedPng(const QImage& picture, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(kSignature, sizeof kSignature - 1);
  const QByteArray header = Header(picture);
  ChunkWriter headerChunk(file, "IHDR", header.size());
  headerChunk.write(header);
  headerChunk.finish();
  WriteImageData(file, Rows(picture));
  ChunkWriter(file, "IEND", 0).finish();
  return file.flush() && file.error() == QFileDevice::NoError;
}

}  // namespace korvel
