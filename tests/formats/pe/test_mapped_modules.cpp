// A module as the program opens it, mapped from its file, answers every look-up as the
// reader does over the same bytes in memory; a file that is no module gives a closed one;
// and each opening reads the file as it is then.
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include "dib_writer.h"
#include "formats/pe/resource_file.h"
#include "module_builder.h"
#include "files/resource_module.h"
#include "files/user_error.h"

using namespace korvel;
using namespace korvel::pe;
using namespace korvel::pe::test;

using Bytes = std::vector<std::uint8_t>;

/// How a test puts a new module where the old one was.
enum class Replacement { RewrittenInPlace, SavedOverByRename };

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Replacement)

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
  for (const ResourceEntry& entry : file.Entries()) {
    if (entry.kind == ResourceEntry::Kind::String) {
      answers << QStringLiteral("string %1: %2").arg(entry.id).arg(Answer(file.String(entry.id)));
    } else {
      const QString name = QString::fromStdString(entry.name);
      answers << QStringLiteral("bitmap %1 %2x%3 %4: %5")
                     .arg(name)
                     .arg(entry.bitmap.width)
                     .arg(entry.bitmap.height)
                     .arg(entry.bitmap.bitsPerPixel)
                     .arg(Answer(file.BitmapFile(entry.name)));
    }
  }
  answers << Answer(file.String(0)) << Answer(file.String(0xffff)) << Answer(file.BitmapFile("NO_SUCH"));
  return answers;
}

}  // namespace

class TestMappedModules : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void sameAnswersAsInMemory_data();
  void sameAnswersAsInMemory();
  void noModuleGivesAClosedOne_data();
  void noModuleGivesAClosedOne();
  void replacedModuleIsReadAfresh_data();
  void replacedModuleIsReadAfresh();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

void TestMappedModules::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
}

void TestMappedModules::sameAnswersAsInMemory_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<Bytes>("module");  ///< written to a file first when there is no path

  const QString app = QStringLiteral(KORVEL_APP_DIR);
  QTest::newRow("Kwzg.dll") << app + "/Kwzg.dll" << Bytes{};
  QTest::newRow("Kzw.dll, the largest") << app + "/Kzw.dll" << Bytes{};
  QTest::newRow("Klg.dll") << app + "/Klg.dll" << Bytes{};
  QTest::newRow("the reader's fixture") << QStringLiteral(KORVEL_PE_FIXTURE) << Bytes{};
  QTest::newRow("a broken bitmap between good ones")
      << QString()
      << BuildModule({{kBitmapType, "W_A", 0, kRussian, WriteDib(DibFormat{})},
                      {kBitmapType, "W_B", 0, kRussian, BrokenBitmap()},
                      {kBitmapType, "W_C", 0, kRussian, WriteDib(DibFormat{})}})
             .bytes;
  QTest::newRow("a string block cut inside its second string")
      << QString() << BuildModule({{kStringType, "", 1, kRussian, {1, 0, 'a', 0, 9, 0, 'b', 0}}}).bytes;
}

void TestMappedModules::sameAnswersAsInMemory() {
  QFETCH(QString, path);
  QFETCH(Bytes, module);
  if (path.isEmpty()) {
    path = folder_->filePath(QStringLiteral("built.dll"));
    QVERIFY(Write(path, module));
  }
  const Bytes bytes = ReadAll(path);
  QVERIFY(!bytes.empty());
  const auto inMemory = ResourceFile::Parse(bytes);
  QVERIFY2(inMemory, inMemory ? "" : Describe(inMemory.error()).c_str());

  const ResourceModule mapped(path, ResourceModule::ExactPath{});
  QVERIFY(mapped.isOpen());
  QCOMPARE(Answers(*mapped.file()), Answers(*inMemory));
}

void TestMappedModules::noModuleGivesAClosedOne_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("made");  ///< a file of content, a folder, a FIFO, or a link to the path after "->"
  QTest::addColumn<Bytes>("content");
  QTest::addColumn<qint64>("sparseSize");  ///< when above 0, the file is grown to this size
  QTest::addColumn<QString>("pictureError");

  const Bytes good = ModuleWithText(u"есть");
  const auto missing = [](const char* name) { return QStringLiteral("Не найден рисунок W_A в %1").arg(name); };
  QTest::newRow("no such file") << "missing.dll" << "nothing" << Bytes{} << qint64{0} << missing("missing.dll");
  QTest::newRow("a folder") << "folder.dll" << "folder" << Bytes{} << qint64{0} << missing("folder.dll");
  // Opening a FIFO for reading would wait for a writer; a device would stream without end.
  QTest::newRow("a FIFO") << "fifo.dll" << "fifo" << Bytes{} << qint64{0} << missing("fifo.dll");
  QTest::newRow("a link to /dev/zero") << "zero.dll" << "->/dev/zero" << Bytes{} << qint64{0} << missing("zero.dll");
  QTest::newRow("a link to itself") << "loop.dll" << "->loop.dll" << Bytes{} << qint64{0} << missing("loop.dll");
  QTest::newRow("an empty file") << "empty.dll" << "file" << Bytes{} << qint64{0} << missing("empty.dll");
  QTest::newRow("text, not a module") << "text.dll" << "file" << Bytes{'h', 'e', 'l', 'l', 'o'} << qint64{0}
                                      << missing("text.dll");
  QTest::newRow("a module cut inside its headers")
      << "cut.dll" << "file" << Bytes(good.begin(), good.begin() + 0x90) << qint64{0} << missing("cut.dll");
  // A good module with 64 MiB of zeros after it: no module is that large, and the user
  // is told the limit.
  QTest::newRow("a module grown past 64 MiB") << "large.dll" << "file" << good << qint64{64 * 1024 * 1024 + 1}
                                              << QStringLiteral("Файл large.dll слишком велик: больше 64 МБ");
}

void TestMappedModules::noModuleGivesAClosedOne() {
  QFETCH(QString, name);
  QFETCH(QString, made);
  QFETCH(Bytes, content);
  QFETCH(qint64, sparseSize);
  QFETCH(QString, pictureError);
  const QString path = folder_->filePath(name);
  if (made == u"folder") QVERIFY(QDir(folder_->path()).mkdir(name));
  if (made == u"fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (made.startsWith(u"->")) QVERIFY(QFile::link(made.mid(2), path));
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

void TestMappedModules::replacedModuleIsReadAfresh_data() {
  QTest::addColumn<Replacement>("replacement");
  QTest::newRow("rewritten in place") << Replacement::RewrittenInPlace;
  QTest::newRow("saved over by rename") << Replacement::SavedOverByRename;
}

void TestMappedModules::replacedModuleIsReadAfresh() {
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

QTEST_GUILESS_MAIN(TestMappedModules)
#include "test_mapped_modules.moc"
