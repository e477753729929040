// Pictures stored as palette bitmaps, and their double-size copies as palette PNGs, come
// back, through a module and the reader, as the drawings they were made from: exactly where the drawing's colours fit
// the palette, and otherwise with no difference an eye would notice.
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <cmath>

#include "files/double_size_name.h"
#include "files/resource_module.h"
#include "formats/pe/resource_file.h"
#include "module_builder.h"
#include "picturegen/oklab.h"
#include "picturegen/palette.h"
#include "picturegen/palette_bmp.h"

using namespace korvel;
using namespace korvel::picturegen;
using namespace korvel::pe::test;

namespace {

// Oklab distances. About 0.02 is the smallest difference an eye notices side by side, so a
// smooth field kept below it shows no bands.
constexpr double kUnnoticeable = 0.02;
// A blend pixel on an anti-aliased edge, one or two pixels wide between two exact colours,
// may move further without being seen; the picture as a whole moves by a tenth of that.
constexpr double kEdgePixel = 0.06;
constexpr double kEdgeMean = 0.002;
// A colour covering this share of a drawing is a fill, kept exactly.
constexpr double kFillShare = 0.01;
constexpr int kNibbleColours = 16;
constexpr int kFileHeaderSize = 14;

/// How a decoded picture departs from its drawing.
struct Difference {
  double mean = 0;
  double max = 0;
  bool fillsExact = true;
};

QHash<QRgb, int> ColourCounts(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  return counts;
}

Difference Compare(const QImage& drawing, const QImage& decoded) {
  const QHash<QRgb, int> counts = ColourCounts(drawing);
  const double pixels = static_cast<double>(drawing.width()) * drawing.height();
  Difference difference;
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      const QRgb drawn = drawing.pixel(x, y) | 0xff000000u;
      const QRgb shown = decoded.pixel(x, y) | 0xff000000u;
      const double distance = std::sqrt(SquaredDistance(ToOklab(drawn), ToOklab(shown)));
      difference.mean += distance / pixels;
      difference.max = std::max(difference.max, distance);
      if (drawn != shown && counts.value(drawn) >= kFillShare * pixels) difference.fillsExact = false;
    }
  }
  return difference;
}

// A palette bitmap takes 4 bits a pixel when the drawing's colours fit 16, else 8.
int BitmapDepth(const QImage& drawing) { return ColourCounts(drawing).size() <= kNibbleColours ? 4 : 8; }

// Checks the decoded picture against its drawing: every pixel exact when the drawing's
// colours fit the palette, else within `maxDifference` and `meanDifference`.
void VerifyAgainstDrawing(const QImage& drawing, const QImage& decoded, double maxDifference, double meanDifference) {
  QVERIFY(!decoded.isNull());
  QCOMPARE(decoded.size(), drawing.size());
  const qsizetype colours = ColourCounts(drawing).size();
  if (colours <= kMaxPaletteColours) {
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), drawing.convertToFormat(QImage::Format_RGB32));
    return;
  }
  const Difference difference = Compare(drawing, decoded);
  const QString figures =
      QStringLiteral("%1 colours: mean %2, max %3").arg(colours).arg(difference.mean).arg(difference.max);
  QVERIFY2(difference.fillsExact, qPrintable(figures));
  QVERIFY2(difference.max <= maxDifference, qPrintable(figures));
  QVERIFY2(difference.mean <= meanDifference, qPrintable(figures));
}

// A picture of `colours` different colours, each pixel in turn.
QImage Swatches(int width, int height, int colours) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int i = 0; i < width * height; ++i) {
    const int c = i % colours;
    image.setPixel(i % width, i / width, qRgb(c * 7 % 256, 255 - c, c * 13 % 256));
  }
  return image;
}

QImage Trigram() {
  QImage image(24, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int line = 0; line < 3; ++line) painter.fillRect(3, 4 + 6 * line, 18, 3, Qt::black);
  painter.fillRect(10, 10, 4, 3, Qt::white);
  return image;
}

QImage GreyLevels() {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int i = 0; i < 256; ++i) image.setPixel(i % 16, i / 16, qRgb(i, i, i));
  return image;
}

// A smooth field across the tones of skin, every pixel its own colour.
QImage SkinField() {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(190 + x, 140 + y, 110 + (x + y) / 2));
  return image;
}

// Flat fills with anti-aliased outlines, as the location pictures are drawn.
QImage PaintedLimb() {
  QImage image(180, 216, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 80, 50), 1.6));
  painter.setBrush(QColor(245, 222, 200));
  painter.drawRoundedRect(QRectF(50.3, 10.7, 80.2, 190.1), 30, 30);
  painter.drawEllipse(QRectF(40.5, 90.2, 20.3, 20.9));
  QPainterPath vein(QPointF(70, 20));
  vein.cubicTo(QPointF(95, 80), QPointF(60, 120), QPointF(100, 190));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(90, 120, 160), 1.2));
  painter.drawPath(vein);
  painter.setPen(QPen(QColor(200, 0, 20), 2.0));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(93.4, 101.6), 7.5, 7.5);
  painter.setBrush(QColor(200, 0, 20));
  painter.drawEllipse(QPointF(93.4, 101.6), 2.6, 2.6);
  return image;
}

// The palette bitmap as a module stores it and the program loads it: the DIB without its
// file header, read back through the PE reader and Qt's BMP decoder.
QImage Decode(const QByteArray& bmp, int& bitsPerPixel) {
  const std::vector<std::uint8_t> dib(bmp.begin() + kFileHeaderSize, bmp.end());
  const std::vector<std::uint8_t> module = BuildModule({{kBitmapType, "W_A", 0, kRussian, dib}}).bytes;
  const auto file = pe::ResourceFile::parse(module);
  if (!file) return {};
  const auto info = file->bitmap("W_A");
  const auto bmpFile = file->bitmapFile("W_A");
  if (!info || !bmpFile) return {};
  bitsPerPixel = info->bitsPerPixel;
  return QImage::fromData(bmpFile->data(), static_cast<int>(bmpFile->size()), "BMP");
}

}  // namespace

class TestPalettePictures : public QObject {
  Q_OBJECT

 private slots:
  void drawingsComeBack_data();
  void drawingsComeBack();
  void modulePicturesMatchTheirDrawings_data();
  void modulePicturesMatchTheirDrawings();
};

void TestPalettePictures::drawingsComeBack_data() {
  QTest::addColumn<QImage>("drawing");
  QTest::addColumn<double>("maxDifference");
  QTest::addColumn<double>("meanDifference");

  QTest::newRow("a trigram, 2 colours: 4 bits") << Trigram() << 0.0 << 0.0;
  QTest::newRow("16 colours, odd width: 4 bits") << Swatches(7, 3, 16) << 0.0 << 0.0;
  QTest::newRow("17 colours: 8 bits") << Swatches(9, 2, 17) << 0.0 << 0.0;
  QTest::newRow("256 grey levels, as characters: 8 bits") << GreyLevels() << 0.0 << 0.0;
  QTest::newRow("4096 skin tones: no bands") << SkinField() << kUnnoticeable << kUnnoticeable / 2;
  QTest::newRow("fills with anti-aliased outlines: fills exact") << PaintedLimb() << kEdgePixel << kEdgeMean;
}

void TestPalettePictures::drawingsComeBack() {
  QFETCH(QImage, drawing);
  QFETCH(double, maxDifference);
  QFETCH(double, meanDifference);
  if (maxDifference > 0) QVERIFY2(ColourCounts(drawing).size() > kMaxPaletteColours, "too few colours to quantise");
  int bitsPerPixel = 0;
  const QImage decoded = Decode(PaletteBmp(ToPalette(drawing)), bitsPerPixel);
  QCOMPARE(bitsPerPixel, BitmapDepth(drawing));
  VerifyAgainstDrawing(drawing, decoded, maxDifference, meanDifference);
}

void TestPalettePictures::modulePicturesMatchTheirDrawings_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<QString>("drawings");
  QTest::newRow("Kwzg.dll: stems and branches") << "Kwzg.dll"
                                                << "kwzg";
  QTest::newRow("Kzw.dll: characters and locations") << "Kzw.dll"
                                                     << "kzw";
  QTest::newRow("Klg.dll: characters, locations, trigrams") << "Klg.dll"
                                                            << "klg";
}

// Each picture and its double-size copy, the copy a palette PNG of twice the size.
void TestPalettePictures::modulePicturesMatchTheirDrawings() {
  QFETCH(QString, module);
  QFETCH(QString, drawings);
  // The same tables drawn again in full colour, as PNG, by the build, the copies beside them.
  const QDir drawn(QStringLiteral(KORVEL_DRAWN_DIR "/") + drawings);
  QStringList names;
  for (const QString& file : drawn.entryList({QStringLiteral("*.png")}, QDir::Files))
    names << QFileInfo(file).completeBaseName();
  const ResourceModule opened(QStringLiteral(KORVEL_APP_DIR "/") + module, ResourceModule::ExactPath{});
  QVERIFY(opened.isOpen());
  int pictures = 0;
  for (const QString& picture : names) {
    const std::string name = picture.toStdString();
    const QString copy = QString::fromStdString(DoubleSizeName(name));
    if (!names.contains(copy)) continue;  // a copy itself
    ++pictures;
    const auto info = opened.file()->bitmap(name);
    const auto copyInfo = opened.file()->png(copy.toStdString());
    QVERIFY2(info && copyInfo, name.c_str());
    const QImage drawing(drawn.filePath(picture + ".png"));
    const QImage copyDrawing(drawn.filePath(copy + ".png"));
    QCOMPARE(copyDrawing.size(), drawing.size() * kDoubleSizeScale);
    QCOMPARE(info->bitsPerPixel, BitmapDepth(drawing));
    VerifyAgainstDrawing(drawing, ModulePicture(opened, name), kEdgePixel, kEdgeMean);
    // The copy covers as much of a screen as the picture; its pixels are the drawing's.
    QImage shownCopy = ModuleDoubleSizePicture(opened, name);
    QCOMPARE(shownCopy.devicePixelRatio(), qreal{kDoubleSizeScale});
    shownCopy.setDevicePixelRatio(1);
    VerifyAgainstDrawing(copyDrawing, shownCopy, kEdgePixel, kEdgeMean);
    if (QTest::currentTestFailed()) {
      qWarning("picture %s", name.c_str());
      return;
    }
  }
  QCOMPARE(pictures * 2, names.size());
}

QTEST_GUILESS_MAIN(TestPalettePictures)
#include "test_palette_pictures.moc"
