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

std::uint32_t Crc(const char* data, qsizetype size) {
  return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

// Length, type, data, and the CRC of type and data.
void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
  Append32(out, static_cast<std::uint32_t>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  Append32(out, Crc(out.constData() + start, out.size() - start));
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

// Each row after its filter byte 0, "none".
QByteArray Rows(const QImage& rgb) {
  const qsizetype rowBytes = qsizetype{rgb.width()} * kBytesPerPixel;
  QByteArray rows;
  rows.reserve(rgb.height() * (rowBytes + 1));
  for (int y = 0; y < rgb.height(); ++y) {
    rows.append('\0');
    rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
  }
  return rows;
}

// A zlib stream of stored blocks: the header, blocks of at most 65535 bytes, Adler-32.
QByteArray StoredZlib(const QByteArray& data) {
  QByteArray stream;
  stream.reserve(data.size() + data.size() / kLargestStoredBlock * 5 + 16);
  stream.append(static_cast<char>(0x78));
  stream.append(static_cast<char>(0x01));
  for (qsizetype at = 0; at < data.size() || at == 0; at += kLargestStoredBlock) {
    const auto length = static_cast<std::uint16_t>(std::min(kLargestStoredBlock, data.size() - at));
    stream.append(static_cast<char>(at + length == data.size() ? 1 : 0));  // the last block, stored
    Append16LittleEndian(stream, length);
    Append16LittleEndian(stream, static_cast<std::uint16_t>(~length));
    stream.append(data.constData() + at, length);
  }
  Append32(stream, static_cast<std::uint32_t>(
                       adler32(1, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size()))));
  return stream;
}

}  // namespace

bool WriteUncompressedPng(const QImage& picture, const QString& path) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  QByteArray png(kSignature, sizeof kSignature - 1);
  AppendChunk(png, "IHDR", Header(rgb));
  AppendChunk(png, "IDAT", StoredZlib(Rows(rgb)));
  AppendChunk(png, "IEND", {});
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size() && file.flush();
}

}  // namespace korvel
