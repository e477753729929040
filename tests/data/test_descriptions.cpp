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
