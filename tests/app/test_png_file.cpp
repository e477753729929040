#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "app/png_file.h"

using namespace korvel;

namespace {

// Every pixel a different colour, so that a row or a byte out of place shows.
QImage Gradient(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x + y) % 256));
  return picture;
}

}  // namespace

class TestPngFile : public QObject {
  Q_OBJECT

 private slots:
  void readsBackTheSamePixels_data();
  void readsBackTheSamePixels();
  void unwritablePathFails();
};

void TestPngFile::readsBackTheSamePixels_data() {
  QTest::addColumn<QImage>("picture");
  QTest::newRow("one pixel") << Gradient(1, 1);
  QTest::newRow("odd width, rows of 3n + 1 bytes") << Gradient(3, 5);
  QTest::newRow("several stored blocks of 65535 bytes") << Gradient(301, 229);
  QTest::newRow("a window's size") << Gradient(632, 397);
  QImage translucent = Gradient(20, 10).convertToFormat(QImage::Format_ARGB32);
  translucent.fill(qRgba(10, 20, 30, 255));
  QTest::newRow("an opaque picture with an alpha channel") << translucent;
}

void TestPngFile::readsBackTheSamePixels() {
  QFETCH(QImage, picture);
  const QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("picture.png"));
  QVERIFY(WriteUncompressedPng(picture, path));
  const QImage read(path, "PNG");
  QVERIFY(!read.isNull());
  QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

void TestPngFile::unwritablePathFails() {
  const QTemporaryDir dir;
  QVERIFY(!WriteUncompressedPng(Gradient(2, 2), dir.path()));
  QVERIFY(!WriteUncompressedPng(Gradient(2, 2), QDir(dir.path()).filePath(QStringLiteral("no/such/folder.png"))));
}

QTEST_GUILESS_MAIN(TestPngFile)
#include "test_png_file.moc"
