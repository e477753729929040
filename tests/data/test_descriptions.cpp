#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "files/resource_module.h"
#include "formats/pe/resource_file.h"
#include "tests/data/points_read.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

QString ModulePath(const QString& module) { return QStringLiteral(KORVEL_APP_DIR "/") + module; }

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

constexpr char16_t kWordJoiner = 0x2060;

// The codes are written with Latin letters; "C.7" must not also match inside "MC.7". The
// text keeps its codes whole with a word joiner, which a reader does not see.
bool NamesCode(QString text, const QString& code) {
  text.remove(QChar(kWordJoiner));
  for (qsizetype at = text.indexOf(code); at >= 0; at = text.indexOf(code, at + 1)) {
    const bool letterBefore = at > 0 && text[at - 1].isLetter();
    const qsizetype end = at + code.size();
    const bool digitAfter = end < text.size() && text[end].isDigit();
    if (!letterBefore && !digitAfter) return true;
  }
  return false;
}

// The first channel code of the text that a line may break inside, «P.11» at «P.», or
// an empty string. Line breaking allows a break between a full stop and a digit.
QString CodeThatBreaks(const QString& text) {
  static const QRegularExpression kCode(QStringLiteral(R"((?<![A-Za-z])[A-Z]{1,2}\.\x{2060}?\d+)"));
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  for (auto it = kCode.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch code = it.next();
    for (qsizetype at = code.capturedStart() + 1; at < code.capturedEnd(); ++at) {
      lines.setPosition(at);
      if (lines.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) return code.captured();
    }
  }
  return {};
}

// The WHO codes of the channels, by the codes the Russian texts and the catalogue use.
struct ChannelCode {
  const char* russian;
  const char* who;
};
constexpr ChannelCode kWhoCodes[] = {{"P", "LU"}, {"GI", "LI"}, {"E", "ST"},  {"RP", "SP"}, {"C", "HT"},  {"IG", "SI"},
                                     {"V", "BL"}, {"R", "KI"},  {"MC", "PC"}, {"TR", "TE"}, {"VB", "GB"}, {"F", "LR"}};

// «E.36» as the WHO writes it, «ST36»; empty for a code of no channel.
QString WhoCode(const QString& code) {
  const qsizetype stop = code.indexOf(u'.');
  for (const ChannelCode& channel : kWhoCodes)
    if (code.left(stop) == QLatin1String(channel.russian)) return QLatin1String(channel.who) + code.mid(stop + 1);
  return {};
}

// Every point a text names by its code, in WHO codes, sorted and once each.
QStringList CodesNamed(const QString& text, bool russian) {
  static const QRegularExpression kRussianCode(QStringLiteral(R"((?<![A-Za-z])([A-Z]{1,2})\.\x{2060}?(\d+))"));
  static const QRegularExpression kWhoCode(
      QStringLiteral(R"((?<![A-Za-z])(LU|LI|ST|SP|HT|SI|BL|KI|PC|TE|GB|LR)\d+(?!\d))"));
  QStringList codes;
  for (auto it = (russian ? kRussianCode : kWhoCode).globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch code = it.next();
    codes << (russian ? WhoCode(code.captured(1) + u'.' + code.captured(2)) : code.captured());
  }
  codes.sort();
  codes.removeDuplicates();
  return codes;
}

// The figures of a text, depths, distances and minutes, with a full stop for a decimal
// comma, in their order; not the numbers of codes nor of ordinals («5th»).
QStringList Figures(const QString& text) {
  static const QRegularExpression kFigure(QStringLiteral(R"((?<![\p{L}\d.,\x{2060}])\d+(?:[.,]\d+)?(?![\p{L}\d]))"));
  QStringList figures;
  for (auto it = kFigure.globalMatch(text); it.hasNext();) figures << it.next().captured().replace(u',', u'.');
  return figures;
}

// How the English text begins, from the Russian one's characters and pinyin: the pinyin
// as one word with its tone marks, the WHO code, the characters, «Zúsānlǐ (ST36), 足三里 — ».
QString EnglishOpening(const QString& russian, const QString& code) {
  static const QRegularExpression kName(QStringLiteral(R"(^[^(]+\((\p{Han}+), ([^)]+)\) — )"));
  const QRegularExpressionMatch name = kName.match(russian);
  if (!name.hasMatch()) return {};
  QString pinyin = name.captured(2).remove(u' ');
  pinyin[0] = pinyin[0].toUpper();
  return QStringLiteral("%1 (%2), %3 — ").arg(pinyin, WhoCode(code), name.captured(1));
}

// The pinyin of every point that has an English description, by its WHO code, as its own
// description begins.
QHash<QString, QString> PinyinByCode() {
  QHash<QString, QString> pinyin;
  for (const PointRead& point : PointsTheProgramReads()) {
    const ResourceModule file(ModulePath(point.module), ResourceModule::ExactPath{});
    const QString english = ModuleTextIn(file, point.descriptionId, pe::Language::English);
    pinyin.insert(WhoCode(point.code), english.left(english.indexOf(u' ')));
  }
  return pinyin;
}

// Each point an English text names as «Sānjiān (LI3)» or «Hòuxī (SI3, …)», and its name
// where its own description spells it otherwise.
QStringList MisnamedPoints(const QString& english, const QHash<QString, QString>& pinyin) {
  static const QRegularExpression kNamed(
      QStringLiteral(R"((\p{L}+) \(((?:LU|LI|ST|SP|HT|SI|BL|KI|PC|TE|GB|LR)\d+)[,)])"));
  QStringList misnamed;
  for (auto it = kNamed.globalMatch(english); it.hasNext();) {
    const QRegularExpressionMatch named = it.next();
    const auto own = pinyin.constFind(named.captured(2));
    if (own != pinyin.cend() && *own != named.captured(1)) misnamed << named.captured(0);
  }
  return misnamed;
}

}  // namespace

class TestDescriptions : public QObject {
  Q_OBJECT

 private slots:
  void eachDescription_data();
  void eachDescription();
  void eachEnglishDescription_data() { eachDescription_data(); }
  void eachEnglishDescription();
  void noOtherStrings_data();
  void noOtherStrings();
};

void TestDescriptions::eachDescription_data() {
  QTest::addColumn<QString>("module");
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("code");
  // The channel code each text must name is a cheap witness that the ids did not shift.
  for (const PointRead& point : PointsTheProgramReads()) {
    QTest::addRow("%s %d %s (%s)", qPrintable(point.module), point.descriptionId, qPrintable(point.key),
                  qPrintable(point.code))
        << point.module << point.descriptionId << point.code;
  }
}

void TestDescriptions::eachDescription() {
  QFETCH(QString, module);
  QFETCH(int, id);
  QFETCH(QString, code);
  const ResourceModule file(ModulePath(module), ResourceModule::ExactPath{});
  QVERIFY2(file.isOpen(), qPrintable(file.fileName()));
  const auto whole = file.file()->string(static_cast<std::uint32_t>(id));
  QVERIFY2(whole.has_value(), "no string with this id");
  const QString text = ModuleText(file, id);
  // What the program shows is the whole string: nothing cut at the limit or at a zero.
  QVERIFY(!text.isEmpty());
  QVERIFY2(whole->size() <= kModuleTextLimit, qPrintable(QString::number(whole->size())));
  QCOMPARE(static_cast<std::size_t>(text.size()), whole->size());
  QVERIFY(HasCyrillic(text));
  QVERIFY2(NamesCode(text, code), qPrintable(text));
  // However narrow the description box, no line ends inside a channel code.
  QCOMPARE(CodeThatBreaks(text), QString());
  // One wording with the help texts: е for ё, and «точка-юань», which «точка-источник»
  // would let a reader take for «точка-исток», the well point.
  for (const QString& avoided : {QStringLiteral("ё"), QStringLiteral("Ё"), QStringLiteral("точка-источник")})
    QVERIFY2(!text.contains(avoided, Qt::CaseInsensitive), qPrintable(avoided));
}

// The translation beside its original: the same point named the same way, the same
// points referred to, the same figures; in English throughout, and read by language.
void TestDescriptions::eachEnglishDescription() {
  QFETCH(QString, module);
  QFETCH(int, id);
  QFETCH(QString, code);
  const ResourceModule file(ModulePath(module), ResourceModule::ExactPath{});
  QVERIFY2(file.isOpen(), qPrintable(file.fileName()));
  const auto whole = file.file()->stringIn(static_cast<std::uint32_t>(id), pe::Language::English);
  QVERIFY2(whole.has_value(), "no English string with this id");
  QVERIFY2(whole->size() <= kModuleTextLimit, qPrintable(QString::number(whole->size())));
  const QString english = ModuleText(file, id, pe::Language::English);
  QCOMPARE(static_cast<std::size_t>(english.size()), whole->size());
  const QString russian = ModuleText(file, id);
  QVERIFY(HasCyrillic(russian));
  QVERIFY2(!HasCyrillic(english), qPrintable(english));

  const QString opening = EnglishOpening(russian, code);
  QVERIFY2(!opening.isEmpty(), qPrintable(russian));
  QVERIFY2(english.startsWith(opening), qPrintable(opening + u'\n' + english));
  QCOMPARE(CodesNamed(english, false), CodesNamed(russian, true));
  static const QHash<QString, QString> pinyin = PinyinByCode();
  QCOMPARE(MisnamedPoints(english, pinyin), QStringList());
  QCOMPARE(Figures(english), Figures(russian));
  // The guillemets and the channel codes with a full stop are the Russian edition's.
  for (const QString& russianOnly : {QStringLiteral("«"), QStringLiteral("»"), QStringLiteral("\u2060")})
    QVERIFY2(!english.contains(russianOnly), qPrintable(english));
}

void TestDescriptions::noOtherStrings_data() {
  QTest::addColumn<QString>("module");
  QTest::newRow("Kzw.dll: 201 to 266") << QStringLiteral("Kzw.dll");
  QTest::newRow("Klg.dll: 101 to 104 and 106 to 109") << QStringLiteral("Klg.dll");
}

// A stray string would be one no point reads, most likely a shifted or mistyped id.
void TestDescriptions::noOtherStrings() {
  QFETCH(QString, module);
  const ResourceModule file(ModulePath(module), ResourceModule::ExactPath{});
  QVERIFY2(file.isOpen(), qPrintable(file.fileName()));
  QList<int> present;
  for (const pe::ResourceEntry& entry : file.file()->entries())
    if (entry.kind == pe::ResourceEntry::Kind::String) present << static_cast<int>(entry.id);
  QList<int> expected;
  for (const PointRead& point : PointsTheProgramReads())
    if (point.module == module) expected << point.descriptionId;
  std::sort(expected.begin(), expected.end());
  QCOMPARE(present, expected);
}

QTEST_GUILESS_MAIN(TestDescriptions)
#include "test_descriptions.moc"
