// What a picture control is given at each device pixel ratio: the picture itself at 1;
// above 1 its double-size copy, when the module holds one that reads and fits the
// control at twice its size, and otherwise, without a word, the picture itself.
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "dib_writer.h"
#include "files/double_size_name.h"
#include "files/resource_module.h"
#include "files/user_error.h"
#include "module_builder.h"
#include "png_writer.h"

using namespace korvel;
using namespace korvel::pe::test;

using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(Bytes)

namespace {

// The picture is 3 by 2; the control shows 3 by 2; a fitting copy is 6 by 4.
constexpr QSize kShown(3, 2);
constexpr QRgb kCopyColour = 0xff3366ccu;

Bytes Picture() { return WriteDib(DibFormat{}); }
Bytes Copy(QSize size = kShown * kDoubleSizeScale) { return SolidPng(size, kCopyColour, QImage::Format_Indexed8); }

// A copy whose header passes the reader's checks and whose compressed pixels are noise.
Bytes CopyWithBrokenPixels() {
  Bytes png = Copy();
  for (std::size_t i = png.size() - 20; i < png.size() - 12; ++i) png[i] ^= 0x5a;
  return png;
}

/// A module of W_A and, when `copy` is not empty, the data W_A's copy is stored as.
Bytes Module(const Bytes& picture, const Bytes& copy) {
  std::vector<TestResource> resources;
  if (!picture.empty()) resources.push_back({kBitmapType, "W_A", 0, kRussian, picture});
  if (!copy.empty()) resources.push_back({kDataType, DoubleSizeName("W_A"), 0, kRussian, copy});
  return BuildModule(resources).bytes;
}

bool Write(const QString& path, const Bytes& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

}  // namespace

class TestModulePixmaps : public QObject {
  Q_OBJECT

 private slots:
  void chosenForTheRatio_data();
  void chosenForTheRatio();
  void neitherSizeNamesThePicture_data();
  void neitherSizeNamesThePicture();
};

void TestModulePixmaps::chosenForTheRatio_data() {
  QTest::addColumn<Bytes>("module");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<bool>("copyShown");

  const Bytes both = Module(Picture(), Copy());
  QTest::newRow("ratio 1: the picture") << both << 1.0 << false;
  QTest::newRow("ratio 2: the copy") << both << 2.0 << true;
  QTest::newRow("ratio 1.5: the copy, which the screen scales down") << both << 1.5 << true;
  QTest::newRow("ratio 3: the copy, which the screen scales up") << both << 3.0 << true;
  QTest::newRow("ratio 2, no copy: the picture") << Module(Picture(), {}) << 2.0 << false;
  QTest::newRow("ratio 2, a copy that is no PNG: the picture")
      << Module(Picture(), WriteDib(DibFormat{6, 4})) << 2.0 << false;
  QTest::newRow("ratio 2, a copy whose pixels do not decode: the picture")
      << Module(Picture(), CopyWithBrokenPixels()) << 2.0 << false;
  QTest::newRow("ratio 2, a copy wider than twice the control: the picture")
      << Module(Picture(), Copy(QSize(7, 4))) << 2.0 << false;
  QTest::newRow("ratio 2, a copy of 4097 rows: the picture") << Module(Picture(), Copy(QSize(6, 4097))) << 2.0 << false;
  QTest::newRow("ratio 2, a copy without its picture: the copy") << Module({}, Copy()) << 2.0 << true;
}

// The copy fills the control as the picture would, in twice the device pixels; the
// picture keeps its own.
void TestModulePixmaps::chosenForTheRatio() {
  QFETCH(Bytes, module);
  QFETCH(qreal, ratio);
  QFETCH(bool, copyShown);
  const QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("Kwzg.dll"));
  QVERIFY(Write(path, module));
  const ResourceModule opened(path, ResourceModule::ExactPath{});
  const QPixmap shown = ModulePixmap(opened, "W_A", kShown, ratio);
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(kShown));
  QCOMPARE(shown.devicePixelRatio(), copyShown ? qreal{kDoubleSizeScale} : 1.0);
  QCOMPARE(shown.toImage().pixel(0, 0), copyShown ? kCopyColour : 0xff000000u | PictureColour(DibFormat{}, 0, 0));
}

void TestModulePixmaps::neitherSizeNamesThePicture_data() {
  QTest::addColumn<Bytes>("module");
  QTest::addColumn<QString>("error");
  QTest::newRow("no picture, a copy too large for the control")
      << Module({}, Copy(QSize(7, 4))) << QStringLiteral("Не найден рисунок W_A в Kwzg.dll");
  QTest::newRow("a file that is no module")
      << Bytes{'M', 'Z'}
      << QStringLiteral("Не удалось открыть модуль Kwzg.dll: файл поврежден или не является модулем ресурсов");
}

// When neither can be had, the window is told of the picture, as at a ratio of 1: a
// user who never had the copy need not know its name.
void TestModulePixmaps::neitherSizeNamesThePicture() {
  QFETCH(Bytes, module);
  QFETCH(QString, error);
  const QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("Kwzg.dll"));
  QVERIFY(Write(path, module));
  const ResourceModule opened(path, ResourceModule::ExactPath{});
  try {
    ModulePixmap(opened, "W_A", kShown, 2);
    QFAIL("a picture came from a module without one");
  } catch (const UserError& failure) {
    QCOMPARE(failure.message(), error);
  }
}

QTEST_MAIN(TestModulePixmaps)
#include "test_module_pixmaps.moc"
