#include "support/hostile_files.h"

#include <QtGlobal>
#ifndef Q_OS_WIN
#include <malloc.h>
#include <sys/stat.h>
#endif

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <vector>

#include "dib_writer.h"
#include "files/double_size_name.h"
#include "formats/pe/limits.h"
#include "module_builder.h"
#include "rtf_probes.h"

namespace korvel::test {
namespace {

constexpr qint64 kMiB = 1024 * 1024;

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void MakeFolder(const QString& path, const QString&) { QDir().mkdir(path); }

// The original followed by zeros up to that size; sparse, so it costs no disk.
void GrowTo(const QString& path, const QString& original, qint64 size) {
  QFile::copy(original, path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  QFile::resize(path, size);
}

// An RTF file keeps its content, so its placeholders are all there, and gets `bulk` before
// its last brace.
void AppendToRtf(const QString& path, const QString& original, const QByteArray& bulk) {
  QFile source(original);
  if (!source.open(QIODevice::ReadOnly)) return;
  QByteArray bytes = source.readAll();
  bytes.insert(bytes.lastIndexOf('}'), bulk);
  WriteBytes(path, bytes);
}

QByteArray Repeated(const QByteArray& piece, qint64 totalSize) { return piece.repeated(totalSize / piece.size()); }

// The first half of the original: an RTF file cut off mid-way.
void FirstHalf(const QString& path, const QString& original) {
  QFile source(original);
  if (source.open(QIODevice::ReadOnly)) WriteBytes(path, source.read(source.size() / 2));
}

// Bytes of no format, the same on each run.
void RandomBytes(const QString& path, const QString&) {
  QRandomGenerator random(29);
  QByteArray bytes(3000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  WriteBytes(path, bytes);
}

QByteArray SolidPng(int side, QImage::Format format) {
  QImage image(side, side, format);
  image.fill(Qt::gray);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// `copies` paragraphs of a picture of one colour, `side` pixels square.
QByteArray PngPictures(int side, QImage::Format format, int copies) {
  const QByteArray size = QByteArray::number(side);
  return ("{\\pict\\pngblip\\picw" + size + "\\pich" + size + " " + SolidPng(side, format).toHex() + "}\\par\n")
      .repeated(copies);
}

// CRC-32 as PNG's chunks carry it (ISO 3309).
std::uint32_t Crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray BigEndian32(std::uint32_t value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
  const QByteArray typed = QByteArray(type) + data;
  return BigEndian32(static_cast<std::uint32_t>(data.size())) + typed + BigEndian32(Crc32(typed));
}

// One row of grey, `width` pixels wide, written by hand: far wider than libpng reads.
QByteArray WideGreyPng(std::uint32_t width) {
  const QByteArray header = BigEndian32(width) + BigEndian32(1) + QByteArray("\x08\x00\x00\x00\x00", 5);
  // The row: its filter byte and the pixels, zlib-compressed; qCompress puts the
  // uncompressed length before the zlib stream.
  const QByteArray pixels = qCompress(QByteArray(static_cast<qsizetype>(width) + 1, '\0')).mid(4);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", pixels) +
         PngChunk("IEND", {});
}

std::vector<std::uint8_t> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The head of a grey PNG of `side` pixels square, its pixels never written: no reader
// that checks the size first gets to them.
QByteArray PngHead(std::uint32_t side) {
  const QByteArray header = BigEndian32(side) + BigEndian32(side) + QByteArray("\x08\x00\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IEND", {});
}

// A Kwzg.dll whose stems and branches are 8-bit bitmaps of 24 pixels, as in the
// program's own, except the first `large` of them, of `side` pixels. The first four are
// those the windows show at kHostileMoment. Each picture that can have one has its
// double-size copy, a PNG of one colour; the first picture's is `firstCopy` when given.
void WriteKwzg(const QString& path, int side, int large, const QByteArray& firstCopy = {}) {
  const std::vector<std::uint8_t> big = pe::test::WriteDib({side, side, 8});
  const std::vector<std::uint8_t> small = pe::test::WriteDib({24, 24, 8});
  const bool bigCopied = kDoubleSizeScale * side <= pe::kMaxBitmapSide;
  const auto copyOf = [](int pictureSide) {
    return Bytes(SolidPng(kDoubleSizeScale * pictureSide, QImage::Format_Grayscale8));
  };
  const std::vector<std::uint8_t> bigCopy = bigCopied ? copyOf(side) : std::vector<std::uint8_t>{};
  const std::vector<std::uint8_t> smallCopy = copyOf(24);
  const std::vector<std::uint8_t> givenCopy = Bytes(firstCopy);
  std::vector<std::string> names = {"GAN_06", "ZHI_01", "GAN_05", "ZHI_12"};
  for (const char* kind : {"GAN", "ZHI"})
    for (int n = 1; n <= (kind[0] == 'G' ? 10 : 12); ++n) {
      const std::string name = QStringLiteral("%1_%2").arg(kind).arg(n, 2, 10, QChar('0')).toStdString();
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  std::vector<pe::test::TestResource> resources;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool isBig = static_cast<int>(i) < large;
    resources.push_back({pe::test::kBitmapType, names[i], 0, pe::test::kRussian, isBig ? big : small});
    const std::vector<std::uint8_t>& copy = i == 0 && !firstCopy.isEmpty() ? givenCopy : isBig ? bigCopy : smallCopy;
    if (!copy.empty())
      resources.push_back({pe::test::kDataType, DoubleSizeName(names[i]), 0, pe::test::kRussian, copy});
  }
  const std::vector<std::uint8_t> bytes = pe::test::BuildModule(resources).bytes;
  WriteBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

// A Kwzg.dll of 48 MB whose stems and branches all name one and the same 24-bit bitmap of
// `side` pixels: the largest a module holds, shown by every picture control at once.
void WriteKwzgOfOneBitmap(const QString& path, int side) {
  const std::vector<std::uint8_t> big = pe::test::WriteDib({side, side, 24});
  std::vector<pe::test::TestResource> resources;
  for (const char* kind : {"GAN", "ZHI"})
    for (int n = 1; n <= (kind[0] == 'G' ? 10 : 12); ++n) {
      const std::string name = QStringLiteral("%1_%2").arg(kind).arg(n, 2, 10, QChar('0')).toStdString();
      resources.push_back(
          {pe::test::kBitmapType, name, 0, pe::test::kRussian, resources.empty() ? big : std::vector<std::uint8_t>{0}});
    }
  pe::test::TestModule module = pe::test::BuildModule(resources);
  // Every data entry takes the place and size of the one that holds the bitmap.
  const auto holder = std::find_if(module.dataEntries.begin(), module.dataEntries.end(), [&](std::size_t entry) {
    return pe::test::Get32(module.bytes, entry + 4) == big.size();
  });
  const std::uint32_t rva = pe::test::Get32(module.bytes, *holder);
  for (const std::size_t entry : module.dataEntries) {
    pe::test::Put32(module.bytes, entry, rva);
    pe::test::Put32(module.bytes, entry + 4, static_cast<std::uint32_t>(big.size()));
  }
  WriteBytes(path, QByteArray(reinterpret_cast<const char*>(module.bytes.data()),
                              static_cast<qsizetype>(module.bytes.size())));
}

#ifdef Q_OS_WIN
// Windows has no FIFOs, and a link to a device takes a right a user lacks: a folder takes
// the place of each.
const std::array kSystemHostileFiles = {
    HostileFile{"Kwzg.dll a folder", "Kwzg.dll", MakeFolder, "Kwzg.dll: модуль не открывается: это папка, а не файл",
                "Не удалось открыть модуль Kwzg.dll: это папка, а не файл"},
    HostileFile{"Wushu.dat a folder", "Wushu.dat", MakeFolder, "Wushu.dat: файл не найден или не читается",
                "Не удалось открыть файл Wushu.dat"},
};
#else
void MakeFifo(const QString& path, const QString&) { mkfifo(QFile::encodeName(path).constData(), 0600); }
void LinkToZero(const QString& path, const QString&) { QFile::link(QStringLiteral("/dev/zero"), path); }
void LinkToRandom(const QString& path, const QString&) { QFile::link(QStringLiteral("/dev/urandom"), path); }
void LinkToItself(const QString& path, const QString&) { QFile::link(path, path); }

const std::array kSystemHostileFiles = {
    HostileFile{"Kwzg.dll a FIFO", "Kwzg.dll", MakeFifo, "Kwzg.dll: модуль не открывается: это не обычный файл",
                "Не удалось открыть модуль Kwzg.dll: это не обычный файл"},
    HostileFile{"Wushu.dat a FIFO", "Wushu.dat", MakeFifo, "Wushu.dat: файл не найден или не читается",
                "Не удалось открыть файл Wushu.dat"},
    HostileFile{"Wushu.dat empty", "Wushu.dat", [](const QString& path, const QString&) { WriteBytes(path, {}); },
                "Wushu.dat: файл пуст", "Файл Wushu.dat пуст или поврежден"},
    HostileFile{"gan06.dat a FIFO", "gan06.dat", MakeFifo, "gan06.dat: файл не найден или не читается",
                "Не удалось открыть файл gan06.dat"},
    HostileFile{"Kwzg.dll a link to /dev/zero", "Kwzg.dll", LinkToZero,
                "Kwzg.dll: модуль не открывается: это не обычный файл",
                "Не удалось открыть модуль Kwzg.dll: это не обычный файл"},
    HostileFile{"Kwzg.dll a link to /dev/urandom", "Kwzg.dll", LinkToRandom,
                "Kwzg.dll: модуль не открывается: это не обычный файл",
                "Не удалось открыть модуль Kwzg.dll: это не обычный файл"},
    HostileFile{"gan06.dat a link to /dev/zero", "gan06.dat", LinkToZero, "gan06.dat: файл не найден или не читается",
                "Не удалось открыть файл gan06.dat"},
    HostileFile{"gan06.dat a link to itself", "gan06.dat", LinkToItself, "gan06.dat: файл не найден или не читается",
                "Не удалось открыть файл gan06.dat"},
};
#endif

const std::array kHostileFiles = {
    HostileFile{"gan06.dat a folder", "gan06.dat", MakeFolder, "gan06.dat: файл не найден или не читается",
                "Не удалось открыть файл gan06.dat"},
    HostileFile{"Kwzg.dll of 65 MiB", "Kwzg.dll",
                [](const QString& path, const QString& original) { GrowTo(path, original, 65 * kMiB); },
                "Kwzg.dll: файл больше 64 МБ", "Файл Kwzg.dll слишком велик: больше 64 МБ"},
    HostileFile{"gan06.dat of 63 MB", "gan06.dat",
                [](const QString& path, const QString& original) { GrowTo(path, original, 63'000'000); },
                "gan06.dat: файл больше 16 МБ", "Файл gan06.dat слишком велик: больше 16 МБ"},
    HostileFile{"gan06.dat, 15 MB of paragraphs", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, Repeated("Text of a paragraph.\\par\n", 15'000'000));
                },
                "gan06.dat: окно покажет файл не весь: больше 50000 абзацев", nullptr},
    HostileFile{"gan06.dat, 14 MB of table cells left unclosed", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, "\\trowd\\cellx1000\\cellx2000 " + Repeated("x\\cell ", 14'000'000));
                },
                "gan06.dat: окно покажет файл не весь: больше 50000 абзацев", nullptr},
    HostileFile{"gan06.dat, many tables", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original,
                              Repeated("\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\\pard\\par\n", 10'000'000));
                },
                "gan06.dat: окно покажет файл не весь: больше 50000 абзацев", nullptr},
    HostileFile{"gan06.dat, rows of 200 cells, one of them filled", "gan06.dat",
                [](const QString& path, const QString& original) {
                  QByteArray row = "\\trowd";
                  for (int cell = 1; cell <= 200; ++cell) row += "\\cellx" + QByteArray::number(cell * 50);
                  AppendToRtf(path, original, Repeated(row + "\\intbl x\\cell\\row\n", 10'000'000));
                },
                "gan06.dat: окно покажет файл не весь: больше 10000 ячеек таблиц", nullptr},
    HostileFile{"gan06.dat, a 10 MB control word", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, "\\" + QByteArray(10'000'000, 'a') + " x");
                },
                "gan06.dat: окно покажет файл не весь: больше 2000000 знаков", nullptr},
    HostileFile{
        "gan06.dat, a word of 400,000 letters", "gan06.dat",
        [](const QString& path, const QString& original) { AppendToRtf(path, original, QByteArray(400'000, 'a')); },
        nullptr, nullptr},
    HostileFile{"gan06.dat, 40 pictures of 5700 px", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, PngPictures(5700, QImage::Format_RGB32, 40));
                },
                "gan06.dat: окно покажет файл не весь: в рисунках больше 33554432 точек", nullptr},
    // Pictures at the pixel budget whose pixels take more memory: decoded in 16 bits a
    // channel, scaled down with alpha or from grey.
    HostileFile{"gan06.dat, 8 pictures of 2048 px, 16 bits a channel", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, PngPictures(2048, QImage::Format_RGBA64, 8));
                },
                "gan06.dat: окно покажет файл не весь: в рисунках больше 33554432 точек", nullptr},
    HostileFile{"gan06.dat, 2 pictures of 5792 px with alpha", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, PngPictures(5792, QImage::Format_ARGB32, 2));
                },
                "gan06.dat: окно покажет файл не весь: в рисунках больше 33554432 точек", nullptr},
    HostileFile{"gan06.dat, 2 grey pictures of 4096 px, 16 bits", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original, PngPictures(4096, QImage::Format_Grayscale16, 2));
                },
                "gan06.dat: окно покажет файл не весь: в рисунках больше 33554432 точек", nullptr},
    // A picture within the budget that the decoder refuses: the windows show a frame.
    HostileFile{"gan06.dat, a PNG of 33554432 × 1 px", "gan06.dat",
                [](const QString& path, const QString& original) {
                  AppendToRtf(path, original,
                              "{\\pict\\pngblip\\picw33554432\\pich1 " + WideGreyPng(33554432).toHex() + "}\\par\n");
                },
                "gan06.dat: рисунок 1 не читается, окно покажет вместо него рамку", nullptr},
    // Damaged files: named, never shown as if whole.
    HostileFile{"gan06.dat cut off mid-way", "gan06.dat", FirstHalf, "gan06.dat: текст RTF обрывается на середине",
                "Файл gan06.dat поврежден: текст RTF обрывается на середине"},
    HostileFile{"Wushu.dat of random bytes", "Wushu.dat", RandomBytes, "Wushu.dat: вместо текста нечитаемые знаки",
                "Файл Wushu.dat поврежден: вместо текста нечитаемые знаки"},
    // Qt would lay these out for minutes; deeper levels become paragraphs.
    HostileFile{
        "Wushu.dat of tables nested 16 deep", "Wushu.dat",
        [](const QString& path, const QString&) { WriteBytes(path, NestedTablesRtf({.depth = 16, .cells = 6})); },
        nullptr, nullptr},
    HostileFile{"Wushu.dat of tables 5 deep, a table in each cell", "Wushu.dat",
                [](const QString& path, const QString&) {
                  WriteBytes(path, NestedTablesRtf({.depth = 5, .cells = 6, .inEveryCell = true}));
                },
                nullptr, nullptr},
    HostileFile{"Kwzg.dll of 31 MB, with large 8-bit pictures", "Kwzg.dll",
                [](const QString& path, const QString&) { WriteKwzg(path, 1185, 22); }, nullptr, nullptr},
    HostileFile{"Kwzg.dll with three pictures of 4096 px", "Kwzg.dll",
                [](const QString& path, const QString&) { WriteKwzg(path, 4096, 3); }, nullptr, nullptr},
    HostileFile{"Kwzg.dll of 48 MB, every picture one 24-bit bitmap of 4096 px", "Kwzg.dll",
                [](const QString& path, const QString&) { WriteKwzgOfOneBitmap(path, 4096); }, nullptr, nullptr},
    HostileFile{"Kwzg.dll with a picture of 5700 px", "Kwzg.dll",
                [](const QString& path, const QString&) { WriteKwzg(path, 5700, 1); },
                "Kwzg.dll: рисунок GAN_06 больше 4096 × 4096 точек", "Не найден рисунок GAN_06 в Kwzg.dll"},
    // The windows show the picture itself in the place of a copy they cannot use.
    HostileFile{"Kwzg.dll with a double-size copy of 8192 px", "Kwzg.dll",
                [](const QString& path, const QString&) { WriteKwzg(path, 24, 0, PngHead(8192)); },
                "Kwzg.dll: рисунок GAN_06.2X больше 4096 × 4096 точек", nullptr},
    HostileFile{
        "Kwzg.dll with a double-size copy of 47 px", "Kwzg.dll",
        [](const QString& path, const QString&) { WriteKwzg(path, 24, 0, SolidPng(47, QImage::Format_Grayscale8)); },
        "Kwzg.dll: рисунок GAN_06.2X не вдвое больше GAN_06: 47 × 47 точек вместо 48 × 48", nullptr},
};

#ifdef Q_OS_WIN
// A program started on Windows begins in memory of its own.
void ForgetPeakMemory() {}
#else
// A program started next begins in its parent's memory (QProcess starts it as vfork does),
// and counts the parent's peak resident set as its own. Making a large file raised that
// peak, so the memory goes back to the system and the peak is reset to what is held now.
void ForgetPeakMemory() {
  malloc_trim(0);
  QFile peak(QStringLiteral("/proc/self/clear_refs"));
  if (peak.open(QIODevice::WriteOnly)) peak.write("5");
}
#endif

}  // namespace

std::span<const HostileFile> HostileFiles() {
  static const std::vector<HostileFile> all = [] {
    std::vector<HostileFile> files(kSystemHostileFiles.begin(), kSystemHostileFiles.end());
    files.insert(files.end(), kHostileFiles.begin(), kHostileFiles.end());
    return files;
  }();
  return all;
}

void PutInPlace(const HostileFile& hostile, const QString& path) {
  const QString original = path + QStringLiteral(".original");
  QFile::rename(path, original);
  hostile.make(path, original);
  ForgetPeakMemory();
}

}  // namespace korvel::test
