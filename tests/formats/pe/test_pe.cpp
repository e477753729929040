#include <QFile>
#include <QImage>
#include <QTest>
#include <optional>

#include "dib_writer.h"
#include "formats/pe/byte_source.h"
#include "formats/pe/limits.h"
#include "formats/pe/pe_image.h"
#include "formats/pe/resource_file.h"
#include "formats/pe/string_table.h"
#include "module_builder.h"
#include "png_writer.h"

using namespace korvel::pe;
using namespace korvel::pe::test;

using Bytes = std::vector<std::uint8_t>;

/// What a broken-module row asks of the module once it opens.
enum class Lookup { Open, FirstString, Picture, Png };

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(ErrorCode)
Q_DECLARE_METATYPE(DibFormat)
Q_DECLARE_METATYPE(QImage::Format)

namespace korvel::pe {
// Lets QCOMPARE show error codes as words.
char* toString(const ErrorCode& code) { return qstrdup(Describe(Error{code}).c_str()); }
}  // namespace korvel::pe

namespace {

// A parsed file reads its bytes in place: it cannot be copied away from them, and a
// temporary buffer, gone at the end of the statement, cannot be parsed.
template <class Buffer>
constexpr bool kParses = requires(Buffer&& bytes) {
  ResourceFile::parse(std::forward<Buffer>(bytes));
};
static_assert(kParses<const Bytes&> && !kParses<Bytes&&>);
static_assert(std::is_move_constructible_v<ResourceFile> && !std::is_copy_constructible_v<ResourceFile>);

// Block 6 has the number of RT_STRING, so a directory that points back at the root
// finds the string type again where it looks for the block.
constexpr std::uint32_t kFirstId = 80;
constexpr std::size_t kDirectoryHeaderSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::uint32_t kNameBit = 0x80000000;

// DIB header fields, counted from the start of the header.
constexpr std::size_t kDibWidth = 4;
constexpr std::size_t kDibHeight = 8;
constexpr std::size_t kDibPlanes = 12;
constexpr std::size_t kDibBitCount = 14;
constexpr std::size_t kDibCompression = 16;
constexpr std::size_t kDibColoursUsed = 32;
// Where the pixels of an indexed DIB of the writer start: a 40-byte header, then its table.
std::size_t PixelsOffset(const DibFormat& format) { return 40 + 4 * static_cast<std::size_t>(PaletteSize(format)); }

/// The module most rows start from: one string block and one bitmap.
TestModule BaseModule() {
  return BuildModule({
      {kStringType, "", StringBlockId(kFirstId), kRussian, StringBlock({u"Восемьдесят", u"", u"82"})},
      {kBitmapType, "W_A", 0, kRussian, WriteDib(DibFormat{})},
  });
}

// Where NumberOfSections lies in the COFF header; the fields of a section header, and its size.
constexpr std::size_t kCoffSectionCount = 2;
constexpr std::size_t kSectionVirtualSize = 8;
constexpr std::size_t kSectionRva = 12;
constexpr std::size_t kSectionRawSize = 16;
constexpr std::size_t kSectionFileOffset = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint32_t kLeadingSectionSize = 0x100;

std::uint32_t SectionRva(const TestModule& module) { return Get32(module.bytes, module.sectionHeader + kSectionRva); }
std::uint32_t SectionSize(const TestModule& module) {
  return Get32(module.bytes, module.sectionHeader + kSectionVirtualSize);
}

/// A module with a section before its resources that ends where they begin: the first
/// in the table, holding the file's first bytes. The resources lie one header further on.
Bytes WithLeadingSection(const TestModule& module) {
  Bytes bytes = module.bytes;
  Bytes header(kSectionHeaderSize, 0);
  const std::string name = ".data";
  std::copy(name.begin(), name.end(), header.begin());
  Put32(header, kSectionVirtualSize, kLeadingSectionSize);
  Put32(header, kSectionRva, SectionRva(module) - kLeadingSectionSize);
  Put32(header, kSectionRawSize, kLeadingSectionSize);
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(module.sectionHeader), header.begin(), header.end());
  Put16(bytes, module.coffHeader + kCoffSectionCount, 2);
  Put32(bytes, module.sectionHeader + kSectionHeaderSize + kSectionFileOffset,
        static_cast<std::uint32_t>(module.resources + kSectionHeaderSize));
  return bytes;
}

// The base module with the string block's data entry made `extra` bytes longer than the
// rest of its section.
Bytes BlockReaching(const TestModule& module, std::uint32_t extra) {
  const std::size_t blockData = module.dataEntries[1];  // after the bitmap's, as RT_BITMAP sorts first
  const std::uint32_t rest = SectionRva(module) + SectionSize(module) - Get32(module.bytes, blockData);
  Bytes bytes = module.bytes;
  Put32(bytes, blockData + 4, rest + extra);
  return bytes;
}

Bytes ModuleWithStrings(const Bytes& block) {
  return BuildModule({{kStringType, "", StringBlockId(kFirstId), kRussian, block}}).bytes;
}

Bytes ModuleWithPicture(const Bytes& dib, const std::string& name = "W_A") {
  return BuildModule({{kBitmapType, name, 0, kRussian, dib}}).bytes;
}

Bytes ModuleWithPng(const Bytes& png, const std::string& name = "W_A") {
  return BuildModule({{kDataType, name, 0, kRussian, png}}).bytes;
}

// Fields of a PNG's IHDR chunk, counted from the start of the file, and PNG's byte order.
constexpr std::size_t kPngChunkLength = 8;
constexpr std::size_t kPngChunkType = 12;
constexpr std::size_t kPngWidth = 16;
constexpr std::size_t kPngHeight = 20;
constexpr std::size_t kPngBitDepth = 24;
constexpr std::size_t kPngColourType = 25;
constexpr std::size_t kPngCompression = 26;
constexpr std::size_t kPngFilter = 27;
constexpr std::size_t kPngInterlace = 28;

Bytes PatchedBigEndian(Bytes bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  return bytes;
}

/// A palette PNG of 6 by 4, as the build writes the pictures' copies.
Bytes PalettePng() {
  QImage image(6, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) image.setPixel(x, y, (x + y) % 2 == 0 ? 0xffc00000u : 0xff0000c0u);
  return WritePng(image.convertToFormat(QImage::Format_Indexed8));
}

Bytes Patched(Bytes bytes, std::size_t offset, std::uint32_t value) {
  Put32(bytes, offset, value);
  return bytes;
}

Bytes Patched16(Bytes bytes, std::size_t offset, std::uint16_t value) {
  Put16(bytes, offset, value);
  return bytes;
}

Bytes Prefix(const Bytes& bytes, std::size_t size) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

std::optional<Error> Failure(const Bytes& bytes, Lookup lookup) {
  const auto file = ResourceFile::parse(bytes);
  if (!file) return file.error();
  if (lookup == Lookup::FirstString) {
    const auto text = file->string(kFirstId);
    if (!text) return text.error();
  }
  if (lookup == Lookup::Picture) {
    const auto bmp = file->bitmapFile("W_A");
    if (!bmp) return bmp.error();
  }
  if (lookup == Lookup::Png) {
    const auto png = file->pngFile("W_A");
    if (!png) return png.error();
  }
  return std::nullopt;
}

QString Text(const Result<std::u16string>& text) {
  return text ? QString::fromStdU16String(*text) : QString::fromStdString(Describe(text.error()));
}

// The text, or the words of its error's code alone: where a look-up failed matters less
// than why.
QString TextOrCode(const Result<std::u16string>& text) {
  return text ? QString::fromStdU16String(*text) : QString::fromStdString(Describe(Error{text.error().code}));
}

// The file reads `bytes` in place, so they must outlive it.
std::optional<ResourceFile> Open(const Bytes& bytes) {
  auto file = ResourceFile::parse(bytes);
  if (!file) return std::nullopt;
  return std::move(*file);
}
std::optional<ResourceFile> Open(Bytes&& bytes) = delete;

QStringList Listing(const ResourceFile& file) {
  QStringList lines;
  for (const ResourceEntry& entry : file.entries()) {
    const QString kind = entry.kind == ResourceEntry::Kind::Png ? QStringLiteral("png") : QStringLiteral("bitmap");
    if (entry.kind == ResourceEntry::Kind::String) {
      lines << QStringLiteral("string %1: %2 units").arg(entry.id).arg(entry.length);
    } else if (!entry.valid) {
      lines << QStringLiteral("%1 %2: invalid").arg(kind, QString::fromStdString(entry.name));
    } else {
      lines << QStringLiteral("%1 %2: %3x%4, %5 bits")
                   .arg(kind, QString::fromStdString(entry.name))
                   .arg(entry.bitmap.width)
                   .arg(entry.bitmap.height)
                   .arg(entry.bitmap.bitsPerPixel);
    }
  }
  return lines;
}

// Decodes the bitmap as the program does and compares every pixel with the picture; with
// `topRows`, the .bmp file holds only so many rows from the top, as a control asks.
void VerifyPicture(const ResourceFile& file, const std::string& name, const DibFormat& format,
                   std::uint64_t topRows = kAllRows) {
  const auto bmp = file.bitmapFile(name, topRows);
  QVERIFY2(bmp, bmp ? "" : Describe(bmp.error()).c_str());
  const int rows =
      static_cast<int>(std::min<std::uint64_t>(topRows, static_cast<std::uint64_t>(std::abs(format.height))));
  QCOMPARE(Get32(*bmp, 2), bmp->size());  // bfSize
  // bfOffBits: the pixels end the file. (Qt reads on past a short offset, so decoding alone
  // would not notice one.)
  const std::size_t stride = (static_cast<std::size_t>(format.width) * format.bitsPerPixel + 31) / 32 * 4;
  QCOMPARE(Get32(*bmp, 10), bmp->size() - stride * static_cast<std::size_t>(rows));
  const QImage image = QImage::fromData(bmp->data(), static_cast<int>(bmp->size()), "BMP");
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), QSize(format.width, rows));
  // Qt widens a 5-bit channel without filling the low bits; the top bit of each channel
  // still tells the picture's colours apart.
  constexpr QRgb kTopBits = 0x808080;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      QCOMPARE(QString::number(image.pixel(x, y) & kTopBits, 16),
               QString::number(PictureColour(format, x, y) & kTopBits, 16));
}

Bytes ReadFixture() {
  QFile file(QStringLiteral(KORVEL_PE_FIXTURE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

class TestPe : public QObject {
  Q_OBJECT

 private slots:
  void locate_data();
  void locate();
  void strings_data();
  void strings();
  void stringsByLanguage_data();
  void stringsByLanguage();
  void pictures_data();
  void pictures();
  void pngs_data();
  void pngs();
  void rowPaddingHoldsNoPixels_data();
  void rowPaddingHoldsNoPixels();
  void listsWhatLookupsFind();
  void brokenModules_data();
  void brokenModules();
  void everyPrefixOfABuiltModuleFails();
  void fixtureModule();
  void fixturePrefixes();
  void describeNamesCodeAndOffset();
};

// Two sections, one ending where the other begins: an address belongs to the section
// it starts at, and the end of the last one lies outside both.
void TestPe::locate_data() {
  QTest::addColumn<std::uint32_t>("rva");
  QTest::addColumn<bool>("found");
  QTest::addColumn<qulonglong>("offset");
  QTest::addColumn<qulonglong>("size");
  const TestModule base = BaseModule();
  const std::uint32_t first = SectionRva(base) - kLeadingSectionSize;
  const std::uint32_t second = SectionRva(base);
  const qulonglong secondOffset = base.resources + kSectionHeaderSize;
  const qulonglong secondSize = SectionSize(base);
  QTest::newRow("before the first section") << first - 1 << false << 0ull << 0ull;
  QTest::newRow("start of the first section") << first << true << 0ull << qulonglong{kLeadingSectionSize};
  QTest::newRow("last byte of the first section") << second - 1 << true << qulonglong{kLeadingSectionSize - 1} << 1ull;
  QTest::newRow("end of the first section, start of the second") << second << true << secondOffset << secondSize;
  QTest::newRow("last byte of the second section")
      << second + static_cast<std::uint32_t>(secondSize) - 1 << true << secondOffset + secondSize - 1 << 1ull;
  QTest::newRow("end of the second section")
      << second + static_cast<std::uint32_t>(secondSize) << false << 0ull << 0ull;
}

void TestPe::locate() {
  QFETCH(std::uint32_t, rva);
  QFETCH(bool, found);
  QFETCH(qulonglong, offset);
  QFETCH(qulonglong, size);
  const Bytes bytes = WithLeadingSection(BaseModule());
  const MemoryBytes source(bytes);
  const auto image = PeImage::parse(ByteView(source, ErrorCode::Truncated));
  QVERIFY2(image, image ? "" : Describe(image.error()).c_str());
  QCOMPARE(image->sections.size(), std::size_t{2});
  const std::optional<FileRange> range = image->locate(rva);
  QCOMPARE(range.has_value(), found);
  if (!found) return;
  QCOMPARE(qulonglong{range->offset}, offset);
  QCOMPARE(qulonglong{range->size}, size);
}

void TestPe::strings_data() {
  QTest::addColumn<Bytes>("module");
  QTest::addColumn<std::uint32_t>("id");
  QTest::addColumn<QString>("expected");

  const TestModule base = BaseModule();
  std::vector<std::u16string> sixteen(15, u"x");
  sixteen.push_back(u"шестнадцатый");
  const auto twoLanguages = [](std::uint16_t first, std::uint16_t second) {
    return BuildModule({{kStringType, "", 1, first, StringBlock({u"первый"})},
                        {kStringType, "", 1, second, StringBlock({u"второй"})}})
        .bytes;
  };

  QTest::newRow("first slot of block 6") << base.bytes << kFirstId << "Восемьдесят";
  QTest::newRow("third slot, after an empty one") << base.bytes << kFirstId + 2 << "82";
  QTest::newRow("last slot of a block") << ModuleWithStrings(StringBlock(sixteen)) << kFirstId + 15 << "шестнадцатый";
  QTest::newRow("embedded zero: the whole string")
      << ModuleWithStrings(StringBlock({std::u16string(u"ab\0cd", 5)})) << kFirstId
      << QString::fromStdU16String(std::u16string(u"ab\0cd", 5));
  QTest::newRow("Russian chosen over English stored first") << twoLanguages(kEnglish, kRussian) << 0u << "второй";
  QTest::newRow("Russian of another country still Russian") << twoLanguages(kEnglish, 0x819) << 0u << "второй";
  QTest::newRow("no Russian: the first language") << twoLanguages(kGerman, kEnglish) << 0u << "первый";
  QTest::newRow("PE32 image") << BuildModule({{kStringType, "", 1, kRussian, StringBlock({u"PE32"})}}, kPe32).bytes
                              << 0u << "PE32";
  QTest::newRow("VirtualSize 0: SizeOfRawData counts")
      << Patched(base.bytes, base.sectionHeader + 8, 0) << kFirstId << "Восемьдесят";
  QTest::newRow("resources in the second of two touching sections")
      << WithLeadingSection(base) << kFirstId << "Восемьдесят";
  QTest::newRow("string block reaching the end of its section") << BlockReaching(base, 0) << kFirstId << "Восемьдесят";
}

void TestPe::strings() {
  QFETCH(Bytes, module);
  QFETCH(std::uint32_t, id);
  QFETCH(QString, expected);
  const auto file = Open(module);
  QVERIFY(file);
  QCOMPARE(Text(file->string(id)), expected);
}

void TestPe::stringsByLanguage_data() {
  QTest::addColumn<Bytes>("module");
  QTest::addColumn<std::uint32_t>("id");
  QTest::addColumn<QString>("russian");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("englishOnly");  // what stringIn finds in English, or why not

  const QString none = QString::fromStdString(Describe(Error{ErrorCode::NotFound}));
  // Block 1 in both languages, the English one stored first as a resource compiler sorts it;
  // its second string is missing from the English block, and block 2 has no English at all.
  const Bytes both = BuildModule({{kStringType, "", 1, kEnglish, StringBlock({u"first", u""})},
                                  {kStringType, "", 1, kRussian, StringBlock({u"первый", u"второй"})},
                                  {kStringType, "", 2, kRussian, StringBlock({u"шестнадцатый"})}})
                         .bytes;
  QTest::newRow("both languages") << both << 0u << "первый"
                                  << "first"
                                  << "first";
  QTest::newRow("empty English slot: Russian") << both << 1u << "второй"
                                               << "второй" << none;
  QTest::newRow("no English block: Russian") << both << 16u << "шестнадцатый"
                                             << "шестнадцатый" << none;
  QTest::newRow("absent in both") << both << 2u << none << none << none;
  QTest::newRow("English of Britain is English")
      << BuildModule({{kStringType, "", 1, kRussian, StringBlock({u"первый"})},
                      {kStringType, "", 1, 0x809, StringBlock({u"first"})}})
             .bytes
      << 0u << "первый"
      << "first"
      << "first";
  QTest::newRow("neither Russian nor English: the first language, as by default")
      << BuildModule({{kStringType, "", 1, kGerman, StringBlock({u"erster"})},
                      {kStringType, "", 1, 0x40c, StringBlock({u"premier"})}})
             .bytes
      << 0u << "erster"
      << "erster" << none;

  // An English block whose first length runs past its end cannot be read: the Russian shows.
  Bytes broken = StringBlock({u"first"});
  Put16(broken, 0, 0xffff);
  const QString badString = QString::fromStdString(Describe(Error{ErrorCode::BadString}));
  QTest::newRow("broken English block: Russian")
      << BuildModule({{kStringType, "", 1, kEnglish, broken}, {kStringType, "", 1, kRussian, StringBlock({u"первый"})}})
             .bytes
      << 0u << "первый"
      << "первый" << badString;
}

// A string is read in the language asked for, and where that language lacks it, as the
// default look-up reads it; the default stays Russian whatever else the module holds.
void TestPe::stringsByLanguage() {
  QFETCH(Bytes, module);
  QFETCH(std::uint32_t, id);
  QFETCH(QString, russian);
  QFETCH(QString, english);
  QFETCH(QString, englishOnly);
  const auto file = Open(module);
  QVERIFY(file);
  QCOMPARE(TextOrCode(file->string(id)), russian);
  QCOMPARE(TextOrCode(file->string(id, Language::Russian)), russian);
  QCOMPARE(TextOrCode(file->string(id, Language::English)), english);
  QCOMPARE(TextOrCode(file->stringIn(id, Language::English)), englishOnly);
  ExerciseResourceFile(module.data(), module.size());
}

void TestPe::pictures_data() {
  QTest::addColumn<DibFormat>("format");
  QTest::newRow("1 bit") << DibFormat{3, 2, 1};
  QTest::newRow("4 bits, 8-colour table, odd width") << DibFormat{5, 3, 4};
  QTest::newRow("8 bits, top-down") << DibFormat{4, -3, 8};
  QTest::newRow("16 bits 5-5-5") << DibFormat{3, 2, 16};
  QTest::newRow("16 bits 5-6-5 bit fields after the header") << DibFormat{3, 2, 16, 3};
  QTest::newRow("24 bits, rows padded") << DibFormat{5, 2, 24};
  QTest::newRow("32 bits") << DibFormat{2, 2, 32};
  QTest::newRow("32 bits, bit fields, top-down") << DibFormat{2, -2, 32, 3};
  QTest::newRow("core header, 8 bits") << DibFormat{3, 2, 8, 0, 12};
  QTest::newRow("core header, 24 bits") << DibFormat{3, 2, 24, 0, 12};
  QTest::newRow("V4 header holding the masks, 16 bits") << DibFormat{3, 2, 16, 3, 108};
  QTest::newRow("V5 header, 4 bits") << DibFormat{3, 2, 4, 0, 124};
}

void TestPe::pictures() {
  QFETCH(DibFormat, format);
  const Bytes module = ModuleWithPicture(WriteDib(format), "W_PIC");
  const auto file = Open(module);
  QVERIFY(file);
  // Names compare as Windows compares them: ASCII letters in any case.
  const auto info = file->bitmap("w_pic");
  QVERIFY2(info, info ? "" : Describe(info.error()).c_str());
  QCOMPARE(info->width, format.width);
  QCOMPARE(info->height, std::abs(format.height));
  QCOMPARE(info->bitsPerPixel, int{format.bitsPerPixel});
  VerifyPicture(*file, "W_Pic", format);
  VerifyPicture(*file, "W_Pic", format, 1);
}

void TestPe::pngs_data() {
  QTest::addColumn<QImage::Format>("format");
  QTest::addColumn<int>("bitsPerPixel");
  QTest::newRow("palette, 8 bits, as the build writes the copies") << QImage::Format_Indexed8 << 8;
  QTest::newRow("black and white, 1 bit") << QImage::Format_Mono << 1;
  QTest::newRow("grey, 8 bits") << QImage::Format_Grayscale8 << 8;
  QTest::newRow("grey, 16 bits") << QImage::Format_Grayscale16 << 16;
  QTest::newRow("RGB, 8 bits a channel") << QImage::Format_RGB32 << 24;
  QTest::newRow("RGB and alpha, 8 bits a channel") << QImage::Format_ARGB32 << 32;
  QTest::newRow("RGB and alpha, 16 bits a channel") << QImage::Format_RGBA64 << 64;
}

// A PNG picture comes back byte for byte, its header read from the IHDR chunk, and under
// any case of its name; a bitmap of the same name is another resource.
void TestPe::pngs() {
  QFETCH(QImage::Format, format);
  QFETCH(int, bitsPerPixel);
  QImage drawn(7, 3, QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) drawn.setPixel(x, y, (x + y) % 2 == 0 ? 0xffffffffu : 0xff000000u);
  const Bytes png = WritePng(drawn.convertToFormat(format));
  const Bytes module = ModuleWithPng(png, "W_PIC.2X");
  const auto file = Open(module);
  QVERIFY(file);
  const auto info = file->png("w_pic.2x");
  QVERIFY2(info, info ? "" : Describe(info.error()).c_str());
  QCOMPARE(info->width, 7);
  QCOMPARE(info->height, 3);
  QCOMPARE(info->bitsPerPixel, bitsPerPixel);
  const auto bytes = file->pngFile("W_Pic.2X");
  QVERIFY(bytes);
  QVERIFY(*bytes == png);
  QCOMPARE(
      QImage::fromData(bytes->data(), static_cast<int>(bytes->size()), "PNG").convertToFormat(QImage::Format_RGB32),
      drawn.convertToFormat(QImage::Format_RGB32));
  QCOMPARE(file->bitmapFile("W_PIC.2X").error().code, ErrorCode::NotFound);
}

void TestPe::rowPaddingHoldsNoPixels_data() {
  QTest::addColumn<DibFormat>("format");
  QTest::newRow("4 bits, odd width: a spare nibble and bytes") << DibFormat{5, 3, 4};
  QTest::newRow("8 bits, width 3: a spare byte") << DibFormat{3, -2, 8};
}

void TestPe::rowPaddingHoldsNoPixels() {
  // Whatever lies past a row's last pixel is no index, so it cannot be past the colour table.
  QFETCH(DibFormat, format);
  Bytes dib = WriteDib(format);
  const std::size_t bits = static_cast<std::size_t>(format.width) * format.bitsPerPixel;
  const std::size_t stride = (bits + 31) / 32 * 4;
  for (std::size_t row = PixelsOffset(format); row < dib.size(); row += stride) {
    if (bits % 8 != 0) dib[row + bits / 8] |= static_cast<std::uint8_t>(0xff >> (bits % 8));
    for (std::size_t spare = (bits + 7) / 8; spare < stride; ++spare) dib[row + spare] = 0xff;
  }
  const Bytes module = ModuleWithPicture(dib);
  const auto file = Open(module);
  QVERIFY(file);
  VerifyPicture(*file, "W_A", format);
}

void TestPe::listsWhatLookupsFind() {
  Bytes broken = WriteDib(DibFormat{});
  Put16(broken, kDibPlanes, 2);
  const TestModule module = BuildModule({
      {kStringType, "", StringBlockId(kFirstId), kRussian, StringBlock({u"Восемьдесят", u"", u"82"})},
      {kStringType, "", 1, kRussian,
       StringBlock({u"zero", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"15"})},
      {kBitmapType, "W_B", 0, kRussian, WriteDib(DibFormat{})},
      {kBitmapType, "W_a", 0, kRussian, broken},
      // Found by no name look-up: "W_B" comes first, and numbered bitmaps are not named.
      {kBitmapType, "w_b", 0, kRussian, broken},
      {kBitmapType, "", 7, kRussian, WriteDib(DibFormat{})},
      // PNG pictures are data of their own type: names may repeat a bitmap's.
      {kDataType, "W_B", 0, kRussian, PalettePng()},
      {kDataType, "W_B.2X", 0, kRussian, {0x89, 'P', 'N', 'G'}},
      {kDataType, "", 3, kRussian, PalettePng()},
  });
  const auto file = Open(module.bytes);
  QVERIFY(file);
  const QStringList expected = {
      "string 0: 4 units",   "string 15: 2 units",       "string 80: 11 units",  "string 82: 2 units",
      "bitmap W_a: invalid", "bitmap W_B: 3x2, 24 bits", "png W_B: 6x4, 8 bits", "png W_B.2X: invalid",
  };
  QCOMPARE(Listing(*file), expected);
  QVERIFY(file->bitmap("W_B"));
  QVERIFY(file->png("W_B"));
  ExerciseResourceFile(module.bytes.data(), module.bytes.size());
}

void TestPe::brokenModules_data() {
  QTest::addColumn<Bytes>("module");
  QTest::addColumn<Lookup>("lookup");
  QTest::addColumn<ErrorCode>("expected");

  const TestModule base = BaseModule();
  const Bytes& good = base.bytes;
  const std::size_t optional = base.coffHeader + 20;
  const std::size_t root = base.resources;
  const std::size_t bitmapType = root + kDirectoryHeaderSize;  // RT_BITMAP sorts first
  const std::size_t stringType = bitmapType + kEntrySize;      // then RT_STRING
  const std::size_t bitmapItems = root + (Get32(good, bitmapType + 4) & ~kSubdirectory);
  const std::size_t bitmapName = root + (Get32(good, bitmapItems + kDirectoryHeaderSize) & ~kNameBit);
  const std::size_t pictureData = base.dataEntries[0];
  const std::size_t blockData = base.dataEntries[1];
  const auto dib = [](std::size_t offset, std::uint32_t value, DibFormat format = {}) {
    return ModuleWithPicture(Patched(WriteDib(format), offset, value));
  };
  const auto pixelByte = [](const DibFormat& format, std::size_t pixelOffset, std::uint8_t value) {
    Bytes bytes = WriteDib(format);
    bytes[PixelsOffset(format) + pixelOffset] = value;
    return ModuleWithPicture(bytes);
  };
  const auto cutBy = [](const DibFormat& format, std::size_t missing) {
    const Bytes bytes = WriteDib(format);
    return ModuleWithPicture(Prefix(bytes, bytes.size() - missing));
  };
  const auto dib16 = [](std::size_t offset, std::uint16_t value) {
    return ModuleWithPicture(Patched16(WriteDib(DibFormat{}), offset, value));
  };

  const auto open = Lookup::Open;
  QTest::newRow("empty file") << Bytes{} << open << ErrorCode::NotPe;
  QTest::newRow("no MZ") << Patched16(good, 0, 0x4b4f) << open << ErrorCode::NotPe;
  QTest::newRow("cut inside the DOS header") << Prefix(good, 0x30) << open << ErrorCode::Truncated;
  QTest::newRow("e_lfanew past the end") << Patched(good, 0x3c, static_cast<std::uint32_t>(good.size()) + 16) << open
                                         << ErrorCode::NotPe;
  QTest::newRow("e_lfanew negative as a LONG") << Patched(good, 0x3c, 0xfffffff0) << open << ErrorCode::NotPe;
  QTest::newRow("no PE signature") << Patched(good, 0x40, 0x00004550 + 1) << open << ErrorCode::NotPe;
  QTest::newRow("cut inside the COFF header") << Prefix(good, base.coffHeader + 10) << open << ErrorCode::Truncated;
  QTest::newRow("cut inside the optional header") << Prefix(good, optional + 50) << open << ErrorCode::Truncated;
  QTest::newRow("cut inside the section table")
      << Prefix(good, base.sectionHeader + 20) << open << ErrorCode::Truncated;
  QTest::newRow("unknown optional header magic") << Patched16(good, optional, 0x107) << open << ErrorCode::BadHeader;
  QTest::newRow("97 sections") << Patched16(good, base.coffHeader + 2, 97) << open << ErrorCode::BadHeader;
  QTest::newRow("optional header too short for its directories")
      << Patched16(good, base.coffHeader + 16, 112 + 8) << open << ErrorCode::BadHeader;
  QTest::newRow("two data directories, none for resources")
      << Patched(good, base.directoryCount, 2) << open << ErrorCode::NoResources;
  QTest::newRow("empty resource data directory")
      << Patched(good, base.resourceDirectory, 0) << open << ErrorCode::NoResources;
  QTest::newRow("resources outside every section")
      << Patched(good, base.resourceDirectory, 0x9000) << open << ErrorCode::BadHeader;
  QTest::newRow("section data past the end")
      << Patched(good, base.sectionHeader + 20, 0x10000) << open << ErrorCode::BadSection;
  QTest::newRow("section offset wrapping 32 bits")
      << Patched(good, base.sectionHeader + 20, 0xffffff00) << open << ErrorCode::BadSection;
  QTest::newRow("cut inside the resource section") << Prefix(good, good.size() - 4) << open << ErrorCode::BadSection;
  QTest::newRow("VirtualSize shorter than the root directory")
      << Patched(good, base.sectionHeader + 8, 8) << open << ErrorCode::BadDirectory;
  QTest::newRow("root directory of 65535 entries")
      << Patched16(good, root + 14, 0xffff) << open << ErrorCode::TooManyEntries;
  QTest::newRow("named and numbered counts summing past 16 bits")
      << Patched(good, root + 12, 0xffffffff) << open << ErrorCode::TooManyEntries;
  QTest::newRow("root entries past the section") << Patched16(good, root + 14, 4000) << open << ErrorCode::BadDirectory;

  const auto string = Lookup::FirstString;
  QTest::newRow("string type pointing back at the root")
      << Patched(good, stringType + 4, kSubdirectory) << string << ErrorCode::BadDirectory;
  QTest::newRow("string type leading to a data entry")
      << Patched(good, stringType + 4, 0) << string << ErrorCode::BadDirectory;
  QTest::newRow("subdirectory past the section")
      << Patched(good, stringType + 4, kSubdirectory | 0x7ffffff0) << string << ErrorCode::BadDirectory;
  QTest::newRow("data entry longer than its section")
      << Patched(good, blockData + 4, 0x10000) << string << ErrorCode::BadDirectory;
  QTest::newRow("data entry one byte past its section") << BlockReaching(base, 1) << string << ErrorCode::BadDirectory;
  QTest::newRow("data entry outside every section")
      << Patched(good, blockData, 0x50000) << string << ErrorCode::BadDirectory;
  QTest::newRow("string length past the block")
      << ModuleWithStrings({0xff, 0xff, 'a', 0}) << string << ErrorCode::BadString;
  QTest::newRow("string cut inside its last unit") << ModuleWithStrings({1, 0, 'a'}) << string << ErrorCode::BadString;
  QTest::newRow("empty block") << ModuleWithStrings({}) << string << ErrorCode::BadString;
  QTest::newRow("zero-length string is absent")
      << ModuleWithStrings(StringBlock({u""})) << string << ErrorCode::NotFound;
  QTest::newRow("no string table") << ModuleWithPicture(WriteDib(DibFormat{})) << string << ErrorCode::NotFound;
  QTest::newRow("no such block") << BuildModule({{kStringType, "", 1, kRussian, StringBlock({u"x"})}}).bytes << string
                                 << ErrorCode::NotFound;

  const auto picture = Lookup::Picture;
  QTest::newRow("no such bitmap") << ModuleWithPicture(WriteDib(DibFormat{}), "W_B") << picture << ErrorCode::NotFound;
  QTest::newRow("bitmap name past the section")
      << Patched(good, bitmapItems + kDirectoryHeaderSize, kNameBit | 0x7ffffff0) << picture << ErrorCode::BadDirectory;
  QTest::newRow("bitmap name longer than allowed")
      << Patched16(good, bitmapName, 257) << picture << ErrorCode::BadDirectory;
  QTest::newRow("bitmap data cut short") << Patched(good, pictureData + 4, 30) << picture << ErrorCode::BadBitmap;
  QTest::newRow("DIB header size 0xffffffff") << dib(0, 0xffffffff) << picture << ErrorCode::BadBitmap;
  QTest::newRow("DIB header size 20") << dib(0, 20) << picture << ErrorCode::BadBitmap;
  QTest::newRow("DIB header past the data") << dib(0, 4000) << picture << ErrorCode::BadBitmap;
  QTest::newRow("two planes") << dib16(kDibPlanes, 2) << picture << ErrorCode::BadBitmap;
  QTest::newRow("7 bits per pixel") << dib16(kDibBitCount, 7) << picture << ErrorCode::BadBitmap;
  QTest::newRow("0 bits per pixel") << dib16(kDibBitCount, 0) << picture << ErrorCode::BadBitmap;
  QTest::newRow("zero width") << dib(kDibWidth, 0) << picture << ErrorCode::BadBitmap;
  QTest::newRow("negative width") << dib(kDibWidth, 0xfffffffd) << picture << ErrorCode::BadBitmap;
  QTest::newRow("zero height") << dib(kDibHeight, 0) << picture << ErrorCode::BadBitmap;
  QTest::newRow("height INT32_MIN") << dib(kDibHeight, 0x80000000) << picture << ErrorCode::BitmapTooLarge;
  QTest::newRow("width 4097") << dib(kDibWidth, 4097) << picture << ErrorCode::BitmapTooLarge;
  QTest::newRow("height -4097, top-down") << dib(kDibHeight, 0xffffefff) << picture << ErrorCode::BitmapTooLarge;
  QTest::newRow("4096 square: stride times rows past the data")
      << ModuleWithPicture(Patched(Patched(WriteDib(DibFormat{}), kDibWidth, 4096), kDibHeight, 4096)) << picture
      << ErrorCode::BadBitmap;
  QTest::newRow("RLE8 compression") << dib(kDibCompression, 1, DibFormat{3, 2, 8}) << picture << ErrorCode::BadBitmap;
  QTest::newRow("bit fields at 24 bits") << dib(kDibCompression, 3) << picture << ErrorCode::BadBitmap;
  QTest::newRow("colour table larger than 8 bits index")
      << dib(kDibColoursUsed, 257, DibFormat{3, 2, 8}) << picture << ErrorCode::BadBitmap;
  QTest::newRow("full 8-bit colour table past the data")
      << dib(kDibColoursUsed, 0, DibFormat{3, 2, 8}) << picture << ErrorCode::BadBitmap;
  QTest::newRow("pixels cut short") << ModuleWithPicture(Prefix(WriteDib(DibFormat{}), 40 + 2 * 12 - 1)) << picture
                                    << ErrorCode::BadBitmap;
  QTest::newRow("core header cut short") << ModuleWithPicture({12, 0, 0, 0, 3, 0}) << picture << ErrorCode::BadBitmap;
  // The writer gives 4- and 8-bit DIBs a table of 8 colours, which says so in its header.
  const DibFormat four{5, 3, 4};
  const DibFormat eight{4, -3, 8};
  QTest::newRow("1 bit: a table of 1 colour, pixels of colour 1")
      << dib(kDibColoursUsed, 1, DibFormat{3, 2, 1}) << picture << ErrorCode::BadBitmap;
  QTest::newRow("4 bits: colour count 17") << dib(kDibColoursUsed, 17, four) << picture << ErrorCode::BadBitmap;
  QTest::newRow("8 bits: colour count 200, table cut short")
      << dib(kDibColoursUsed, 200, eight) << picture << ErrorCode::BadBitmap;
  QTest::newRow("8 bits: first pixel past an 8-colour table")
      << pixelByte(eight, 0, 8) << picture << ErrorCode::BadBitmap;
  QTest::newRow("8 bits: last pixel at 255") << pixelByte(eight, 3 * 4 - 1, 255) << picture << ErrorCode::BadBitmap;
  QTest::newRow("4 bits: a high nibble past the table") << pixelByte(four, 4, 0xf0) << picture << ErrorCode::BadBitmap;
  QTest::newRow("4 bits: the last pixel of a row past the table")
      << pixelByte(four, 2, 0x90) << picture << ErrorCode::BadBitmap;
  QTest::newRow("4 bits: last row cut short") << cutBy(four, 1) << picture << ErrorCode::BadBitmap;
  QTest::newRow("8 bits, top-down: last row cut short") << cutBy(eight, 1) << picture << ErrorCode::BadBitmap;

  const auto png = Lookup::Png;
  const Bytes goodPng = PalettePng();
  const auto pngByte = [&goodPng](std::size_t offset, std::uint8_t value) {
    Bytes bytes = goodPng;
    bytes[offset] = value;
    return ModuleWithPng(bytes);
  };
  const auto pngField = [&goodPng](std::size_t offset, std::uint32_t value) {
    return ModuleWithPng(PatchedBigEndian(goodPng, offset, value));
  };
  // The limit, reached by a PNG whose head is good: the size alone refuses it.
  Bytes tooLong = goodPng;
  tooLong.resize(kMaxPngSize + 1);
  QTest::newRow("no such PNG") << ModuleWithPng(goodPng, "W_B") << png << ErrorCode::NotFound;
  QTest::newRow("a bitmap of the name, no PNG")
      << ModuleWithPicture(WriteDib(DibFormat{})) << png << ErrorCode::NotFound;
  QTest::newRow("PNG signature broken") << pngByte(1, 'p') << png << ErrorCode::BadPng;
  QTest::newRow("PNG cut inside its header")
      << ModuleWithPng(Prefix(goodPng, kPngInterlace)) << png << ErrorCode::BadPng;
  QTest::newRow("first chunk not IHDR") << pngByte(kPngChunkType, 'i') << png << ErrorCode::BadPng;
  QTest::newRow("IHDR of 14 bytes") << pngField(kPngChunkLength, 14) << png << ErrorCode::BadPng;
  QTest::newRow("PNG width 0") << pngField(kPngWidth, 0) << png << ErrorCode::BadPng;
  QTest::newRow("PNG height 0") << pngField(kPngHeight, 0) << png << ErrorCode::BadPng;
  QTest::newRow("PNG width 4097") << pngField(kPngWidth, 4097) << png << ErrorCode::BitmapTooLarge;
  QTest::newRow("PNG height 2^31, negative as a signed number")
      << pngField(kPngHeight, 0x80000000) << png << ErrorCode::BitmapTooLarge;
  QTest::newRow("colour type 5") << pngByte(kPngColourType, 5) << png << ErrorCode::BadPng;
  QTest::newRow("palette at 16 bits") << pngByte(kPngBitDepth, 16) << png << ErrorCode::BadPng;
  QTest::newRow("bit depth 3") << pngByte(kPngBitDepth, 3) << png << ErrorCode::BadPng;
  QTest::newRow("bit depth 0") << pngByte(kPngBitDepth, 0) << png << ErrorCode::BadPng;
  QTest::newRow("compression method 1") << pngByte(kPngCompression, 1) << png << ErrorCode::BadPng;
  QTest::newRow("filter method 1") << pngByte(kPngFilter, 1) << png << ErrorCode::BadPng;
  QTest::newRow("interlace method 2") << pngByte(kPngInterlace, 2) << png << ErrorCode::BadPng;
  QTest::newRow("PNG of 16 MiB and a byte") << ModuleWithPng(tooLong) << png << ErrorCode::BadPng;
}

void TestPe::brokenModules() {
  QFETCH(Bytes, module);
  QFETCH(Lookup, lookup);
  QFETCH(ErrorCode, expected);
  const std::optional<Error> error = Failure(module, lookup);
  QVERIFY2(error, "the broken module was accepted");
  QCOMPARE(error->code, expected);
  ExerciseResourceFile(module.data(), module.size());
}

void TestPe::everyPrefixOfABuiltModuleFails() {
  // The built module ends where its resource section does, so every shorter file lacks something.
  const Bytes module = BaseModule().bytes;
  for (std::size_t size = 0; size < module.size(); ++size) {
    const Bytes prefix = Prefix(module, size);
    QVERIFY2(!ResourceFile::parse(prefix), qPrintable(QStringLiteral("%1 of %2 bytes").arg(size).arg(module.size())));
    ExerciseResourceFile(prefix.data(), prefix.size());
  }
}

void TestPe::fixtureModule() {
  const Bytes module = ReadFixture();
  const auto file = Open(module);
  QVERIFY(file);
  QCOMPARE(Text(file->string(1)), "Привет, мир");
  QCOMPARE(Text(file->string(17)), "Семнадцать знаков");
  // As windres stores two languages: string 1 has an English copy, string 17 none.
  QCOMPARE(Text(file->string(1, Language::English)), "Hello, world");
  QCOMPARE(Text(file->string(17, Language::English)), "Семнадцать знаков");
  const QStringList expected = {"string 1: 11 units", "string 17: 17 units", "bitmap W_FIXTURE: 5x3, 4 bits"};
  QCOMPARE(Listing(*file), expected);
  VerifyPicture(*file, "W_FIXTURE", kFixtureFormat);
}

void TestPe::fixturePrefixes() {
  // The linker pads the last section to the file alignment, so a file cut in the padding
  // still holds every resource.
  const Bytes module = ReadFixture();
  QVERIFY(!module.empty());
  for (std::size_t size = 0; size <= module.size(); ++size) {
    const Bytes prefix = Prefix(module, size);
    ExerciseResourceFile(prefix.data(), prefix.size());
    if (const auto file = Open(prefix)) QCOMPARE(Text(file->string(1)), "Привет, мир");
  }
}

void TestPe::describeNamesCodeAndOffset() {
  QCOMPARE(Describe(Error{ErrorCode::BadDirectory, 0x1234}), "bad resource directory at offset 0x1234");
}

QTEST_GUILESS_MAIN(TestPe)
#include "test_pe.moc"
