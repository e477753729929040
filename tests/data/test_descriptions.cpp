#include <QTest>
#include <algorithm>
#include <array>
#include <string_view>

#include "formats/pe/resource_file.h"
#include "shell/resource_module.h"

using namespace korvel;

namespace {

// Which point each description id belongs to, by the channel code its text must name; the
// code is a cheap witness that the ids did not shift against the catalogue.
struct DescribedPoint {
  std::string_view module;
  int id;
  std::string_view key;
  std::string_view code;
};

constexpr std::array kDescribedPoints = std::to_array<DescribedPoint>({
    {"Kzw.dll", 201, "Wangu", "IG.4"},
    {"Kzw.dll", 202, "Weizhong", "V.40"},
    {"Kzw.dll", 203, "Guanchong", "TR.1"},
    {"Kzw.dll", 204, "Dadu", "RP.2"},
    {"Kzw.dll", 205, "Dadun", "F.1"},
    {"Kzw.dll", 206, "Daling", "MC.7"},
    {"Kzw.dll", 207, "Yemen", "TR.2"},
    {"Kzw.dll", 208, "Rangu", "R.2"},
    {"Kzw.dll", 209, "Yinbai", "RP.1"},
    {"Kzw.dll", 210, "Yingu", "R.10"},
    {"Kzw.dll", 211, "Yinlingquan", "RP.9"},
    {"Kzw.dll", 212, "Kunlun", "V.60"},
    {"Kzw.dll", 213, "Laogong", "MC.8"},
    {"Kzw.dll", 214, "Lidui", "E.45"},
    {"Kzw.dll", 215, "Lingdao", "C.4"},
    {"Kzw.dll", 216, "Neiting", "E.44"},
    {"Kzw.dll", 217, "Sanjian", "GI.3"},
    {"Kzw.dll", 218, "Xingjian", "F.2"},
    {"Kzw.dll", 219, "Xiangu", "E.43"},
    {"Kzw.dll", 220, "Xiaohai", "IG.8"},
    {"Kzw.dll", 221, "Xiaxi", "VB.43"},
    {"Kzw.dll", 222, "Taibai", "RP.3"},
    {"Kzw.dll", 223, "Taixi", "R.3"},
    {"Kzw.dll", 224, "Taichong", "F.3"},
    {"Kzw.dll", 225, "Taiyuan", "P.9"},
    {"Kzw.dll", 226, "Tianjing", "TR.10"},
    {"Kzw.dll", 227, "Fuliu", "R.7"},
    {"Kzw.dll", 228, "Houxi", "IG.3"},
    {"Kzw.dll", 229, "Jiexi", "E.41"},
    {"Kzw.dll", 230, "Jinggu", "V.64"},
    {"Kzw.dll", 231, "Jingqu", "P.8"},
    {"Kzw.dll", 232, "Zulinqi", "VB.41"},
    {"Kzw.dll", 233, "Zusanli", "E.36"},
    {"Kzw.dll", 234, "Zutonggu", "V.66"},
    {"Kzw.dll", 235, "Zuqiaoyin", "VB.44"},
    {"Kzw.dll", 236, "Jianshi", "MC.5"},
    {"Kzw.dll", 237, "Quze", "MC.3"},
    {"Kzw.dll", 238, "Ququan", "F.8"},
    {"Kzw.dll", 239, "Quchi", "GI.11"},
    {"Kzw.dll", 240, "Qiuxu", "VB.40"},
    {"Kzw.dll", 241, "Qiangu", "IG.2"},
    {"Kzw.dll", 242, "Zhigou", "TR.7"},
    {"Kzw.dll", 243, "Zhiyin", "V.67"},
    {"Kzw.dll", 244, "Zhongfeng", "F.4"},
    {"Kzw.dll", 245, "Zhongzhu", "TR.3"},
    {"Kzw.dll", 246, "Zhongchong", "MC.9"},
    {"Kzw.dll", 247, "Chize", "P.5"},
    {"Kzw.dll", 248, "Chongyang", "E.42"},
    {"Kzw.dll", 249, "Shangqiu", "RP.5"},
    {"Kzw.dll", 250, "Shangyang", "GI.1"},
    {"Kzw.dll", 251, "Shaofu", "C.8"},
    {"Kzw.dll", 252, "Shaohai", "C.3"},
    {"Kzw.dll", 253, "Shaoze", "IG.1"},
    {"Kzw.dll", 254, "Shaochong", "C.9"},
    {"Kzw.dll", 255, "Shaoshang", "P.11"},
    {"Kzw.dll", 256, "Shugu", "V.65"},
    {"Kzw.dll", 257, "Shenmen", "C.7"},
    {"Kzw.dll", 258, "Erjian", "GI.2"},
    {"Kzw.dll", 259, "Yuji", "P.10"},
    {"Kzw.dll", 260, "Yongquan", "R.1"},
    {"Kzw.dll", 261, "Yanggu", "IG.5"},
    {"Kzw.dll", 262, "Yanglingquan", "VB.34"},
    {"Kzw.dll", 263, "Yangxi", "GI.5"},
    {"Kzw.dll", 264, "Yangfu", "VB.38"},
    {"Kzw.dll", 265, "Yangchi", "TR.4"},
    // The eight confluent points by the tortoise method's ids; 105 is never read.
    {"Klg.dll", 101, "ShenMai", "V.62"},
    {"Klg.dll", 102, "ZhaoHai", "R.6"},
    {"Klg.dll", 103, "WaiGuan", "TR.5"},
    {"Klg.dll", 104, "Zulinqi", "VB.41"},
    {"Klg.dll", 106, "GongSun", "RP.4"},
    {"Klg.dll", 107, "Houxi", "IG.3"},
    {"Klg.dll", 108, "NeiGuan", "MC.6"},
    {"Klg.dll", 109, "LieQue", "P.7"},
});

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QString ModulePath(const QString& module) { return QStringLiteral(KORVEL_APP_DIR "/") + module; }

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The codes are written with Latin letters; "C.7" must not also match inside "MC.7".
bool NamesCode(const QString& text, const QString& code) {
  for (qsizetype at = text.indexOf(code); at >= 0; at = text.indexOf(code, at + 1)) {
    const bool letterBefore = at > 0 && text[at - 1].isLetter();
    const qsizetype end = at + code.size();
    const bool digitAfter = end < text.size() && text[end].isDigit();
    if (!letterBefore && !digitAfter) return true;
  }
  return false;
}

}  // namespace

class TestDescriptions : public QObject {
  Q_OBJECT

 private slots:
  void eachDescription_data();
  void eachDescription();
  void noOtherStrings_data();
  void noOtherStrings();
};

void TestDescriptions::eachDescription_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("code");
  for (const DescribedPoint& point : kDescribedPoints) {
    QTest::addRow("%s %d %s (%s)", point.module.data(), point.id, point.key.data(), point.code.data())
        << Latin1(point.module) << point.id << Latin1(point.code);
  }
}

void TestDescriptions::eachDescription() {
  QFETCH(QString, module);
  QFETCH(int, id);
  QFETCH(QString, code);
  const ResourceModule file(ModulePath(module), ResourceModule::ExactPath{});
  QVERIFY2(file.isOpen(), qPrintable(file.fileName()));
  const auto whole = file.file()->String(static_cast<std::uint32_t>(id));
  QVERIFY2(whole.has_value(), "no string with this id");
  const QString text = ModuleText(file, id);
  // What the program shows is the whole string: nothing cut at the limit or at a zero.
  QVERIFY(!text.isEmpty());
  QVERIFY2(whole->size() <= kModuleTextLimit, qPrintable(QString::number(whole->size())));
  QCOMPARE(static_cast<std::size_t>(text.size()), whole->size());
  QVERIFY(HasCyrillic(text));
  QVERIFY2(NamesCode(text, code), qPrintable(text));
}

void TestDescriptions::noOtherStrings_data() {
  QTest::addColumn<QString>("module");
  QTest::newRow("Kzw.dll: 201 to 265") << QStringLiteral("Kzw.dll");
  QTest::newRow("Klg.dll: 101 to 104 and 106 to 109") << QStringLiteral("Klg.dll");
}

// A stray string would be one no point reads, most likely a shifted or mistyped id.
void TestDescriptions::noOtherStrings() {
  QFETCH(QString, module);
  const ResourceModule file(ModulePath(module), ResourceModule::ExactPath{});
  QVERIFY2(file.isOpen(), qPrintable(file.fileName()));
  QList<int> present;
  for (const pe::ResourceEntry& entry : file.file()->Entries())
    if (entry.kind == pe::ResourceEntry::Kind::String) present << static_cast<int>(entry.id);
  QList<int> expected;
  for (const DescribedPoint& point : kDescribedPoints)
    if (Latin1(point.module) == module) expected << point.id;
  std::sort(expected.begin(), expected.end());
  QCOMPARE(present, expected);
}

QTEST_GUILESS_MAIN(TestDescriptions)
#include "test_descriptions.moc"
