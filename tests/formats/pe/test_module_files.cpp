// A module as the program opens it, read from its file piece by piece, answers every
// look-up as the reader does over the same bytes in memory; a file that is no module
// gives a closed one that names why; each opening reads the file as it is then; and a
// file cut short or rewritten while it is open fails the look-up, not the program.
#include <QtGlobal>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "dib_writer.h"
#include "files/resource_module.h"
#include "files/user_error.h"
#include "formats/pe/resource_file.h"
#include "module_builder.h"

using namespace korvel;
using namespace korvel::pe;
using namespace korvel::pe::test;

using Bytes = std::vector<std::uint8_t>;

/// How a test puts a new module where the old one was.
enum class Replacement { RewrittenInPlace, SavedOverByRename };

/// What happens to a module's file while a look-up has it open.
enum class Change { CutAfterHeaders, CutInsidePicture, RewrittenWithOtherBytes, RewrittenWithAnotherModule, Grown };

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Replacement)
Q_DECLARE_METATYPE(Change)

namespace {

/// A bitmap whose header claims two planes.
Bytes BrokenBitmap() {
  Bytes dib = WriteDib(DibFormat{});
  Put16(dib, 12, 2);
  return dib;
}

Bytes ModuleWithText(const std::u16string& text) {
  // Block 1 holds the ids 0 to 15; the text is id 1.
  return BuildModule({{kStringType, "", 1, kRussian, StringBlock({{}, text})}}).bytes;
}

Bytes ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

bool Write(const QString& path, const Bytes& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

QString Answer(const Result<std::u16string>& text) {
  return text ? QString::fromStdU16String(*text) : QString::fromStdString(Describe(text.error()));
}

QString Answer(const Result<std::vector<std::uint8_t>>& bmp) {
  if (!bmp) return QString::fromStdString(Describe(bmp.error()));
  const QByteArrayView bytes(bmp->data(), static_cast<qsizetype>(bmp->size()));
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Everything the module lists, every look-up of it, and look-ups of what is not there.
QStringList Answers(const ResourceFile& file) {
  QStringList answers;
  for (const ResourceEntry& entry : file.entries()) {
    if (entry.kind == ResourceEntry::Kind::String) {
      answers << QStringLiteral("string %1: %2").arg(entry.id).arg(Answer(file.string(entry.id)))
              << QStringLiteral("string %1 in English: %2")
                     .arg(entry.id)
                     .arg(Answer(file.string(entry.id, Language::English)));
    } else {
      const bool png = entry.kind == ResourceEntry::Kind::Png;
      answers << QStringLiteral("%1 %2 %3x%4 %5: %6")
                     .arg(png ? QStringLiteral("png") : QStringLiteral("bitmap"), QString::fromStdString(entry.name))
                     .arg(entry.bitmap.width)
                     .arg(entry.bitmap.height)
                     .arg(entry.bitmap.bitsPerPixel)
                     .arg(Answer(png ? file.pngFile(entry.name) : file.bitmapFile(entry.name)));
    }
  }
  answers << Answer(file.string(0)) << Answer(file.string(0xffff)) << Answer(file.bitmapFile("NO_SUCH"))
          << Answer(file.pngFile("NO_SUCH"));
  return answers;
}

}  // namespace

class TestModuleFiles : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void sameAnswersAsInMemory_data();
  void sameAnswersAsInMemory();
  void noModuleGivesAClosedOne_data();
  void noModuleGivesAClosedOne();
  void replacedModuleIsReadAfresh_data();
  void replacedModuleIsReadAfresh();
  void changedWhileOpenFailsTheLookup_data();
  void changedWhileOpenFailsTheLookup();
  void textsByLanguage();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

void TestModuleFiles::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void TestModuleFiles::sameAnswersAsInMemory_data() {
  QTest::addColumn<QString>("path");  ///< relative: in the test's folder, where the module is written first
  QTest::addColumn<Bytes>("module");

  const QString app = QStringLiteral(KORVEL_APP_DIR);
  QTest::newRow("Kwzg.dll") << app + "/Kwzg.dll" << Bytes{};
  QTest::newRow("Kzw.dll, the largest") << app + "/Kzw.dll" << Bytes{};
  QTest::newRow("Klg.dll") << app + "/Klg.dll" << Bytes{};
  QTest::newRow("the reader's fixture") << QStringLiteral(KORVEL_PE_FIXTURE) << Bytes{};
  QTest::newRow("a folder and a file named in Cyrillic, with spaces")
      << QStringLiteral("Модули Ломерана/Цзы-у копия.dll") << ReadAll(app + "/Kzw.dll");
  QTest::newRow("a broken bitmap between good ones")
      << QStringLiteral("built.dll")
      << BuildModule({{kBitmapType, "W_A", 0, kRussian, WriteDib(DibFormat{})},
                      {kBitmapType, "W_B", 0, kRussian, BrokenBitmap()},
                      {kBitmapType, "W_C", 0, kRussian, WriteDib(DibFormat{})}})
             .bytes;
  QTest::newRow("a string block cut inside its second string")
      << QStringLiteral("built.dll")
      << BuildModule({{kStringType, "", 1, kRussian, {1, 0, 'a', 0, 9, 0, 'b', 0}}}).bytes;
}

void TestModuleFiles::sameAnswersAsInMemory() {
  QFETCH(QString, path);
  QFETCH(Bytes, module);
  if (QDir::isRelativePath(path)) {
    path = folder_->filePath(path);
    QVERIFY(QFileInfo(path).dir().mkpath(QStringLiteral(".")));
    QVERIFY(Write(path, module));
  }
  const Bytes bytes = ReadAll(path);
  QVERIFY(!bytes.empty());
  const auto inMemory = ResourceFile::parse(bytes);
  QVERIFY2(inMemory, inMemory ? "" : Describe(inMemory.error()).c_str());

  const ResourceModule fromFile(path, ResourceModule::ExactPath{});
  QVERIFY(fromFile.isOpen());
  QCOMPARE(Answers(*fromFile.file()), Answers(*inMemory));
}

void TestModuleFiles::noModuleGivesAClosedOne_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("made");  ///< a file of content, a folder, a FIFO, a link to the path after "->", or held
  QTest::addColumn<Bytes>("content");
  QTest::addColumn<qint64>("sparseSize");  ///< when above 0, the file is grown to this size
  QTest::addColumn<QString>("pictureError");

  const Bytes good = ModuleWithText(u"есть");
  const auto unavailable = [](const char* name, const char* reason) {
    return QStringLiteral("Не удалось открыть модуль %1: %2").arg(QLatin1String(name), QString::fromUtf8(reason));
  };
  QTest::newRow("no such file") << "missing.dll"
                                << "nothing" << Bytes{} << qint64{0} << unavailable("missing.dll", "нет такого файла");
  QTest::newRow("a folder") << "folder.dll"
                            << "folder" << Bytes{} << qint64{0} << unavailable("folder.dll", "это папка, а не файл");
#ifdef Q_OS_WIN
  // Windows has no FIFOs, and a link to a device takes a right a user lacks; its devices
  // answer to their reserved names in every folder, and would stream without end.
  QTest::newRow("the device NUL") << "NUL"
                                  << "nothing" << Bytes{} << qint64{0} << unavailable("NUL", "это не обычный файл");
  QTest::newRow("the console CON") << "CON"
                                   << "nothing" << Bytes{} << qint64{0} << unavailable("CON", "это не обычный файл");
  // Another program holds it open for writing and lets nobody else read it meanwhile.
  QTest::newRow("held open for writing by another")
      << "held.dll"
      << "held" << good << qint64{0} << unavailable("held.dll", "нет доступа к файлу");
#else
  // Opening a FIFO for reading would wait for a writer; a device would stream without end.
  QTest::newRow("a FIFO") << "fifo.dll"
                          << "fifo" << Bytes{} << qint64{0} << unavailable("fifo.dll", "это не обычный файл");
  QTest::newRow("a link to /dev/zero") << "zero.dll"
                                       << "->/dev/zero" << Bytes{} << qint64{0}
                                       << unavailable("zero.dll", "это не обычный файл");
  QTest::newRow("a link to itself") << "loop.dll"
                                    << "->loop.dll" << Bytes{} << qint64{0}
                                    << unavailable("loop.dll", "это не обычный файл");
#endif
  QTest::newRow("an empty file") << "empty.dll"
                                 << "file" << Bytes{} << qint64{0} << unavailable("empty.dll", "файл пуст");
  QTest::newRow("text, not a module") << "text.dll"
                                      << "file" << Bytes{'h', 'e', 'l', 'l', 'o'} << qint64{0}
                                      << unavailable("text.dll", "файл поврежден или не является модулем ресурсов");
  QTest::newRow("a module cut inside its headers")
      << "cut.dll"
      << "file" << Bytes(good.begin(), good.begin() + 0x90) << qint64{0}
      << unavailable("cut.dll", "файл поврежден или не является модулем ресурсов");
  // A good module with 64 MiB of zeros after it: no module is that large, and the user
  // is told the limit.
  QTest::newRow("a module grown past 64 MiB")
      << "large.dll"
      << "file" << good << qint64{64 * 1024 * 1024 + 1} << QStringLiteral("Файл large.dll слишком велик: больше 64 МБ");
}

void TestModuleFiles::noModuleGivesAClosedOne() {
  QFETCH(QString, name);
  QFETCH(QString, made);
  QFETCH(Bytes, content);
  QFETCH(qint64, sparseSize);
  QFETCH(QString, pictureError);
  const QString path = folder_->filePath(name);
  if (made == u"folder") QVERIFY(QDir(folder_->path()).mkdir(name));
#ifdef Q_OS_WIN
  HANDLE held = INVALID_HANDLE_VALUE;
  if (made == u"held") {
    QVERIFY(Write(path, content));
    held = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_WRITE, 0,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
  }
  const auto release = qScopeGuard([held] {
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  });
#else
  if (made == u"fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (made.startsWith(u"->")) QVERIFY(QFile::link(made.mid(2), path));
#endif
  if (made == u"file") QVERIFY(Write(path, content));
  if (sparseSize > 0) QVERIFY(QFile::resize(path, sparseSize));

  const ResourceModule module(path, ResourceModule::ExactPath{});
  QVERIFY(!module.isOpen());
  QCOMPARE(ModuleText(module, 1), QString());
  try {
    ModulePicture(module, "W_A");
    QFAIL("a picture came from no module");
  } catch (const UserError& error) {
    QCOMPARE(error.message(), pictureError);
  }
}

void TestModuleFiles::replacedModuleIsReadAfresh_data() {
  QTest::addColumn<Replacement>("replacement");
  QTest::newRow("rewritten in place") << Replacement::RewrittenInPlace;
  QTest::newRow("saved over by rename") << Replacement::SavedOverByRename;
}

void TestModuleFiles::replacedModuleIsReadAfresh() {
  QFETCH(Replacement, replacement);
  const QString path = folder_->filePath(QStringLiteral("Kzw.dll"));
  QVERIFY(Write(path, ModuleWithText(u"первый")));
  QCOMPARE(ModuleText(ResourceModule(path, ResourceModule::ExactPath{}), 1), QStringLiteral("первый"));

  const Bytes second = ModuleWithText(u"второй, длиннее первого");
  if (replacement == Replacement::RewrittenInPlace) {
    QVERIFY(Write(path, second));
  } else {
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(second.data()), static_cast<qint64>(second.size()));
    QVERIFY(file.commit());
  }
  QCOMPARE(ModuleText(ResourceModule(path, ResourceModule::ExactPath{}), 1), QStringLiteral("второй, длиннее первого"));
}

// A string, a small picture and one of 64 KiB, which is read in one piece past the pages
// the headers and directories came from.
Bytes ModuleWithPictures() {
  return BuildModule({{kStringType, "", 1, kRussian, StringBlock({{}, u"текст"})},
                      {kBitmapType, "W_SMALL", 0, kRussian, WriteDib(DibFormat{})},
                      {kBitmapType, "B_LARGE", 0, kRussian, WriteDib(DibFormat{256, 256, 8, 0, 40})}})
      .bytes;
}

void TestModuleFiles::changedWhileOpenFailsTheLookup_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("largePictureError");  ///< empty: the large picture may still come
  const QString changedWhileRead = QStringLiteral("Не удалось открыть модуль Kzw.dll: файл изменился, пока его читали");
  QTest::newRow("cut short after its headers") << Change::CutAfterHeaders << changedWhileRead;
  QTest::newRow("cut short inside the large picture") << Change::CutInsidePicture << changedWhileRead;
  QTest::newRow("rewritten in place with other bytes of the same size") << Change::RewrittenWithOtherBytes << QString();
  QTest::newRow("rewritten in place with another module of the same size")
      << Change::RewrittenWithAnotherModule << QString();
  QTest::newRow("grown by a megabyte") << Change::Grown << QString();
}

// The module is open and parsed when its file changes; every look-up after that either
// answers, or fails with the module's own message. Under the sanitizers, no read leaves
// the buffers it was given.
void TestModuleFiles::changedWhileOpenFailsTheLookup() {
  QFETCH(Change, change);
  QFETCH(QString, largePictureError);
  const Bytes original = ModuleWithPictures();
  QVERIFY(original.size() > 64 * 1024);
  const QString path = folder_->filePath(QStringLiteral("Kzw.dll"));
  QVERIFY(Write(path, original));
  const ResourceModule module(path, ResourceModule::ExactPath{});
  QVERIFY(module.isOpen());

  Bytes changed = original;
  switch (change) {
    case Change::CutAfterHeaders:
      changed.resize(1024);
      break;
    case Change::CutInsidePicture:
      changed.resize(original.size() - 1000);
      break;
    case Change::RewrittenWithOtherBytes:
      for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = static_cast<std::uint8_t>(i * 7 + 13);
      break;
    case Change::RewrittenWithAnotherModule:
      std::fill(changed.begin() + 0x400, changed.end(), std::uint8_t{0xff});
      break;
    case Change::Grown:
      changed.resize(original.size() + 1024 * 1024, 0xee);
      break;
  }
  QVERIFY(Write(path, changed));

  const QStringList allowed{QStringLiteral("Не удалось открыть модуль Kzw.dll: файл изменился, пока его читали"),
                            QStringLiteral("Не найден рисунок B_LARGE в Kzw.dll"),
                            QStringLiteral("Не найден рисунок W_SMALL в Kzw.dll")};
  for (const char* name : {"B_LARGE", "W_SMALL"}) {
    QString failure;
    try {
      QVERIFY(!ModulePicture(module, name).isNull());
    } catch (const UserError& error) {
      failure = error.message();
      QVERIFY2(allowed.contains(failure), qPrintable(failure));
    }
    if (name == std::string_view("B_LARGE") && !largePictureError.isEmpty()) QCOMPARE(failure, largePictureError);
  }
  const QString text = ModuleText(module, 1);
  QVERIFY2(text.isEmpty() || text == u"текст", qPrintable(text));
  if (change == Change::Grown) QCOMPARE(text, QStringLiteral("текст"));
}

// The fixture holds string 1 in Russian and English, string 17 in Russian only: a text in
// English falls back to the Russian, and only the one-language look-up tells it is missing.
void TestModuleFiles::textsByLanguage() {
  const ResourceModule module(QStringLiteral(KORVEL_PE_FIXTURE), ResourceModule::ExactPath{});
  QVERIFY(module.isOpen());
  QCOMPARE(ModuleText(module, 1), QStringLiteral("Привет, мир"));
  QCOMPARE(ModuleText(module, 1, Language::English), QStringLiteral("Hello, world"));
  QCOMPARE(ModuleText(module, 17, Language::English), QStringLiteral("Семнадцать знаков"));
  QCOMPARE(ModuleTextIn(module, 1, Language::Russian), QStringLiteral("Привет, мир"));
  QCOMPARE(ModuleTextIn(module, 1, Language::English), QStringLiteral("Hello, world"));
  QCOMPARE(ModuleTextIn(module, 17, Language::English), QString());
}

QTEST_GUILESS_MAIN(TestModuleFiles)
#include "test_module_files.moc"
