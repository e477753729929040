// The modules the build links are resource-only DLLs as a Windows linker makes them: nothing
// runs on loading, nothing is imported, nothing in them is code or writable, and none is large.
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <vector>

#include "formats/pe/pe_image.h"

using namespace korvel::pe;

namespace {

constexpr std::uint16_t kAmd64 = 0x8664;
constexpr std::uint16_t kExecutableImage = 0x0002;  // IMAGE_FILE_EXECUTABLE_IMAGE: a linked image
constexpr std::uint16_t kDll = 0x2000;              // IMAGE_FILE_DLL
constexpr std::uint16_t kGuiSubsystem = 2;          // IMAGE_SUBSYSTEM_WINDOWS_GUI
constexpr std::uint32_t kCode = 0x00000020;         // IMAGE_SCN_CNT_CODE
constexpr std::uint32_t kExecute = 0x20000000;      // IMAGE_SCN_MEM_EXECUTE
constexpr std::uint32_t kRead = 0x40000000;         // IMAGE_SCN_MEM_READ
constexpr std::uint32_t kWrite = 0x80000000;        // IMAGE_SCN_MEM_WRITE
constexpr std::size_t kResourceDirectory = 2;
constexpr std::size_t kBaseRelocations = 5;

std::vector<std::uint8_t> ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

}  // namespace

class TestModuleLayout : public QObject {
  Q_OBJECT

 private slots:
  void resourceOnly_data();
  void resourceOnly();
  void modulesStaySmall_data();
  void modulesStaySmall();
};

void TestModuleLayout::resourceOnly_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("Kwzg.dll") << QStringLiteral(KORVEL_APP_DIR "/Kwzg.dll");
  QTest::newRow("Kzw.dll") << QStringLiteral(KORVEL_APP_DIR "/Kzw.dll");
  QTest::newRow("Klg.dll") << QStringLiteral(KORVEL_APP_DIR "/Klg.dll");
  QTest::newRow("the reader's fixture module") << QStringLiteral(KORVEL_PE_FIXTURE);
}

void TestModuleLayout::resourceOnly() {
  QFETCH(QString, path);
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  const MemoryBytes source(bytes);
  const auto image = PeImage::parse(ByteView(source, ErrorCode::Truncated));
  QVERIFY2(image, image ? "" : Describe(image.error()).c_str());

  const ImageKind& kind = image->kind;
  QCOMPARE(kind.machine, kAmd64);
  QCOMPARE(kind.characteristics & (kExecutableImage | kDll), kExecutableImage | kDll);
  QCOMPARE(kind.subsystem, kGuiSubsystem);
  QCOMPARE(kind.entryPoint, 0u);
  // Resources, and relocations should a linker add them; no imports, exports, TLS or debug data.
  for (std::size_t index = 0; index < kind.directories.size(); ++index) {
    if (index == kResourceDirectory || index == kBaseRelocations) continue;
    QVERIFY2(kind.directories[index].size == 0, qPrintable(QStringLiteral("data directory %1 is used").arg(index)));
  }

  QVERIFY(!image->sections.empty());
  for (const Section& section : image->sections) {
    const QString name = QString::fromStdString(section.name);
    QVERIFY2(name == u".rsrc" || name == u".reloc", qPrintable(name));
    QCOMPARE(section.characteristics & (kCode | kExecute | kWrite | kRead), kRead);
  }
}

void TestModuleLayout::modulesStaySmall_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("Kwzg.dll") << QStringLiteral(KORVEL_APP_DIR "/Kwzg.dll");
  QTest::newRow("Kzw.dll, the largest") << QStringLiteral(KORVEL_APP_DIR "/Kzw.dll");
  QTest::newRow("Klg.dll") << QStringLiteral(KORVEL_APP_DIR "/Klg.dll");
}

// With every picture at both sizes, a module stays small enough to download and install
// with the program: the double-size copies must be stored compactly.
void TestModuleLayout::modulesStaySmall() {
  constexpr qint64 kMaxBuiltModule = 8 * 1024 * 1024;
  QFETCH(QString, path);
  const QFileInfo module(path);
  QVERIFY(module.exists());
  QCOMPARE_LE(module.size(), kMaxBuiltModule);
}

QTEST_GUILESS_MAIN(TestModuleLayout)
#include "test_module_layout.moc"
