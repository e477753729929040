#include <QFile>
#include <QHash>
#include <QImage>
#include <QTest>
#include <array>
#include <string>
#include <string_view>

#include "files/double_size_name.h"
#include "files/resource_module.h"
#include "files/user_error.h"
#include "tests/data/points_read.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// The eight trigrams with their lines from the bottom up, 1 unbroken and 0 broken, as the
// classics draw them; the test's own list, to check the pictures against.
struct TrigramLines {
  std::string_view picture;
  std::string_view lines;
};

constexpr std::array kTrigramLines = std::to_array<TrigramLines>({
    {"T_QIAN", "111"},
    {"T_DUI", "110"},
    {"T_LI", "101"},
    {"T_ZHEN", "100"},
    {"T_XUN", "011"},
    {"T_KAN", "010"},
    {"T_GEN", "001"},
    {"T_KUN", "000"},
});

constexpr QSize kCharactersSize(64, 24);
constexpr QSize kLocationSize(180, 216);
constexpr QSize kTrigramSize(24, 24);

QString ModulePath(std::string_view module) {
  return QStringLiteral(KORVEL_APP_DIR "/") + QString::fromUtf8(module.data(), static_cast<qsizetype>(module.size()));
}

// The picture as the program loads it, or with `copy` its double-size copy; a null image,
// with the error's message, when it is missing.
QImage Load(const QString& modulePath, const std::string& name, bool copy, QString& error) {
  const ResourceModule module(modulePath, ResourceModule::ExactPath{});
  try {
    return copy ? ModuleDoubleSizePicture(module, name) : ModulePicture(module, name);
  } catch (const UserError& missing) {
    error = missing.message();
    return {};
  }
}

bool IsDark(QRgb pixel) { return qGray(pixel) < 96; }

// The mark of a location picture is a saturated red that nothing else in the drawing uses.
bool HasMark(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) > 180 && qGreen(pixel) < 40 && qBlue(pixel) < 40) return true;
    }
  }
  return false;
}

// A trigram's lines read from the bottom up: each band of dark rows at the left end is
// one line, broken when its middle column is light.
QString ReadTrigram(const QImage& image) {
  const int left = image.width() / 5;
  const int middle = image.width() / 2;
  QString lines;
  bool inLine = false;
  for (int y = image.height() - 1; y >= 0; --y) {
    const bool dark = IsDark(image.pixel(left, y));
    if (dark && !inLine) lines += IsDark(image.pixel(middle, y)) ? u'1' : u'0';
    inLine = dark;
  }
  return lines;
}

// The code each location picture's label shows, by point key, as the drawing table gives it.
QHash<QString, QString> LabelCodes() {
  QHash<QString, QString> codes;
  QFile table(QStringLiteral(KORVEL_LOCATIONS));
  if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return codes;
  while (!table.atEnd()) {
    const QStringList fields = QString::fromUtf8(table.readLine()).trimmed().split(u'\t');
    if (fields.size() == 5 && !fields[0].startsWith(u'#')) codes.insert(fields[0], fields[3]);
  }
  return codes;
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void picturePresent_data();
  void picturePresent();
  void trigramLines_data();
  void trigramLines();
  void locationLabel_data();
  void locationLabel();
};

void TestPictures::picturePresent_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("marked");
  QTest::addColumn<bool>("copy");
  for (const bool copy : {false, true}) {
    const char* size = copy ? ", double size" : "";
    for (const PointRead& point : PointsTheProgramReads()) {
      QTest::addRow("%s in %s%s", qPrintable(point.characters), qPrintable(point.module), size)
          << point.module << point.characters << kCharactersSize << false << copy;
      QTest::addRow("%s in %s%s", qPrintable(point.location), qPrintable(point.module), size)
          << point.module << point.location << kLocationSize << true << copy;
      // Its words are drawn into it, so it has an English copy for the English edition.
      const QString english = point.location + Utf8(kEnglishPictureSuffix);
      QTest::addRow("%s in %s%s", qPrintable(english), qPrintable(point.module), size)
          << point.module << english << kLocationSize << true << copy;
    }
    for (const TrigramLines& trigram : kTrigramLines) {
      const std::string name(trigram.picture);
      QTest::addRow("%s in Klg.dll%s", name.c_str(), size)
          << QStringLiteral("Klg.dll") << QString::fromStdString(name) << kTrigramSize << false << copy;
    }
  }
}

// Each picture loads from its module at the size its window gives it, and its copy at
// twice that size; a location picture, Russian or English, also shows the point's mark,
// so a point placed off its drawing is caught.
void TestPictures::picturePresent() {
  QFETCH(QString, module);
  QFETCH(QString, picture);
  QFETCH(QSize, size);
  QFETCH(bool, marked);
  QFETCH(bool, copy);
  QString error;
  const QImage image = Load(ModulePath(module.toStdString()), picture.toStdString(), copy, error);
  QVERIFY2(!image.isNull(), qPrintable(error));
  QCOMPARE(image.size(), copy ? size * kDoubleSizeScale : size);
  if (marked) QVERIFY2(HasMark(image), "no red point mark");
}

void TestPictures::trigramLines_data() {
  QTest::addColumn<QString>("picture");
  QTest::addColumn<bool>("copy");
  QTest::addColumn<QString>("lines");
  for (const bool copy : {false, true})
    for (const TrigramLines& trigram : kTrigramLines) {
      const std::string name(trigram.picture);
      QTest::addRow("%s%s, bottom line first", name.c_str(), copy ? ", double size" : "")
          << QString::fromStdString(name) << copy << QString::fromUtf8(trigram.lines.data(), 3);
    }
}

void TestPictures::trigramLines() {
  QFETCH(QString, picture);
  QFETCH(bool, copy);
  QFETCH(QString, lines);
  QString error;
  const QImage image = Load(ModulePath("Klg.dll"), picture.toStdString(), copy, error);
  QVERIFY2(!image.isNull(), qPrintable(error));
  QCOMPARE(ReadTrigram(image), lines);
}

void TestPictures::locationLabel_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("code");
  for (const PointRead& point : PointsTheProgramReads())
    QTest::addRow("%s in %s: %s", qPrintable(point.location), qPrintable(point.module), qPrintable(point.code))
        << point.key << point.code;
}

// The label drawn beside the mark is the code of the point's name, as the windows show it.
void TestPictures::locationLabel() {
  QFETCH(QString, key);
  QFETCH(QString, code);
  static const QHash<QString, QString> labels = LabelCodes();
  QVERIFY2(labels.contains(key), "no location for this point");
  QCOMPARE(labels.value(key), code);
}

QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
