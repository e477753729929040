#include <QImage>
#include <QTest>
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "shell/resource_module.h"
#include "shell/user_error.h"

using namespace korvel;

namespace {

// The test's own list of the points whose pictures the program reads: the 71 catalogued
// points in the module the catalogue names, and Houxi and Zulinqi once more in Klg.dll,
// where the tortoise window reads all eight confluent points.
struct PicturedPoint {
  std::string_view module;
  std::string_view key;
};

constexpr std::array kPicturedPoints = std::to_array<PicturedPoint>({
    {"Kzw.dll", "Wangu"},    {"Kzw.dll", "Weizhong"},     {"Kzw.dll", "Guanchong"},   {"Kzw.dll", "Dadu"},
    {"Kzw.dll", "Dadun"},    {"Kzw.dll", "Daling"},       {"Kzw.dll", "Yemen"},       {"Kzw.dll", "Rangu"},
    {"Kzw.dll", "Yinbai"},   {"Kzw.dll", "Yingu"},        {"Kzw.dll", "Yinlingquan"}, {"Kzw.dll", "Kunlun"},
    {"Kzw.dll", "Laogong"},  {"Kzw.dll", "Lidui"},        {"Kzw.dll", "Lingdao"},     {"Kzw.dll", "Neiting"},
    {"Kzw.dll", "Sanjian"},  {"Kzw.dll", "Xingjian"},     {"Kzw.dll", "Xiangu"},      {"Kzw.dll", "Xiaohai"},
    {"Kzw.dll", "Xiaxi"},    {"Kzw.dll", "Taibai"},       {"Kzw.dll", "Taixi"},       {"Kzw.dll", "Taichong"},
    {"Kzw.dll", "Taiyuan"},  {"Kzw.dll", "Tianjing"},     {"Kzw.dll", "Fuliu"},       {"Kzw.dll", "Houxi"},
    {"Kzw.dll", "Jiexi"},    {"Kzw.dll", "Jinggu"},       {"Kzw.dll", "Jingqu"},      {"Kzw.dll", "Zulinqi"},
    {"Kzw.dll", "Zusanli"},  {"Kzw.dll", "Zutonggu"},     {"Kzw.dll", "Zuqiaoyin"},   {"Kzw.dll", "Jianshi"},
    {"Kzw.dll", "Quze"},     {"Kzw.dll", "Ququan"},       {"Kzw.dll", "Quchi"},       {"Kzw.dll", "Qiuxu"},
    {"Kzw.dll", "Qiangu"},   {"Kzw.dll", "Zhigou"},       {"Kzw.dll", "Zhiyin"},      {"Kzw.dll", "Zhongfeng"},
    {"Kzw.dll", "Zhongzhu"}, {"Kzw.dll", "Zhongchong"},   {"Kzw.dll", "Chize"},       {"Kzw.dll", "Chongyang"},
    {"Kzw.dll", "Shangqiu"}, {"Kzw.dll", "Shangyang"},    {"Kzw.dll", "Shaofu"},      {"Kzw.dll", "Shaohai"},
    {"Kzw.dll", "Shaoze"},   {"Kzw.dll", "Shaochong"},    {"Kzw.dll", "Shaoshang"},   {"Kzw.dll", "Shugu"},
    {"Kzw.dll", "Shenmen"},  {"Kzw.dll", "Erjian"},       {"Kzw.dll", "Yuji"},        {"Kzw.dll", "Yongquan"},
    {"Kzw.dll", "Yanggu"},   {"Kzw.dll", "Yanglingquan"}, {"Kzw.dll", "Yangxi"},      {"Kzw.dll", "Yangfu"},
    {"Kzw.dll", "Yangchi"},  {"Klg.dll", "LieQue"},       {"Klg.dll", "GongSun"},     {"Klg.dll", "ShenMai"},
    {"Klg.dll", "ZhaoHai"},  {"Klg.dll", "WaiGuan"},      {"Klg.dll", "NeiGuan"},     {"Klg.dll", "Houxi"},
    {"Klg.dll", "Zulinqi"},
});

// The eight trigrams with their lines from the bottom up, 1 unbroken and 0 broken.
struct Trigram {
  std::string_view picture;
  std::string_view lines;
};

constexpr std::array kTrigrams = std::to_array<Trigram>({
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

std::string PictureName(std::string_view prefix, std::string_view key) {
  std::string name(prefix);
  for (const char letter : key) name += static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  return name;
}

// The picture as the program loads it; a null image, with the error's message, when it is missing.
QImage Load(const QString& modulePath, const std::string& name, QString& error) {
  const ResourceModule module(modulePath, ResourceModule::ExactPath{});
  try {
    return ModulePicture(module, name);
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

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void picturePresent_data();
  void picturePresent();
  void trigramLines_data();
  void trigramLines();
};

void TestPictures::picturePresent_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("marked");
  for (const PicturedPoint& point : kPicturedPoints) {
    for (const auto& [prefix, size, marked] :
         {std::tuple("W_", kCharactersSize, false), std::tuple("B_", kLocationSize, true)}) {
      const std::string name = PictureName(prefix, point.key);
      const QString module = QString::fromUtf8(point.module.data(), static_cast<qsizetype>(point.module.size()));
      QTest::addRow("%s in %s", name.c_str(), qPrintable(module))
          << module << QString::fromStdString(name) << size << marked;
    }
  }
  for (const Trigram& trigram : kTrigrams) {
    const std::string name(trigram.picture);
    QTest::addRow("%s in Klg.dll", name.c_str())
        << QStringLiteral("Klg.dll") << QString::fromStdString(name) << kTrigramSize << false;
  }
}

// Each picture loads from its module at the size its window gives it; a location
// picture also shows the point's mark, so a point placed off its drawing is caught.
void TestPictures::picturePresent() {
  QFETCH(QString, module);
  QFETCH(QString, picture);
  QFETCH(QSize, size);
  QFETCH(bool, marked);
  QString error;
  const QImage image = Load(ModulePath(module.toStdString()), picture.toStdString(), error);
  QVERIFY2(!image.isNull(), qPrintable(error));
  QCOMPARE(image.size(), size);
  if (marked) QVERIFY2(HasMark(image), "no red point mark");
}

void TestPictures::trigramLines_data() {
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QString>("lines");
  for (const Trigram& trigram : kTrigrams) {
    const std::string name(trigram.picture);
    QTest::addRow("%s, bottom line first", name.c_str())
        << QString::fromStdString(name) << QString::fromUtf8(trigram.lines.data(), 3);
  }
}

void TestPictures::trigramLines() {
  QFETCH(QString, picture);
  QFETCH(QString, lines);
  QString error;
  const QImage image = Load(ModulePath("Klg.dll"), picture.toStdString(), error);
  QVERIFY2(!image.isNull(), qPrintable(error));
  QCOMPARE(ReadTrigram(image), lines);
}

QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
