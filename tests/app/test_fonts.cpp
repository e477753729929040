// The faces the windows draw in, with the program's fallbacks for Han (widgets/han_faces.h):
// the interface's face (the descriptions) and Arial (the report and the help texts).
#include <QFontDatabase>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

#include "support/window_test.h"

namespace {

QList<QGlyphRun> GlyphRuns(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

void Faces() {
  QTest::addColumn<QFont>("font");
  QTest::newRow("the interface's face") << QApplication::font();
  QTest::newRow("Arial, the report's face") << QFont(QStringLiteral("Arial"), 10);
}

}  // namespace

class TestFonts : public QObject {
  Q_OBJECT

 private slots:
  void everyCharacterHasAGlyph_data() { Faces(); }
  void everyCharacterHasAGlyph();
  void hanFromANamedFace_data() { Faces(); }
  void hanFromANamedFace();
};

// Cyrillic, the pinyin's accents and the Han characters of the points' names all have
// glyphs. A static Qt without fonts of its own, or a face without a fallback for Han,
// draws an empty box instead (glyph 0).
void TestFonts::everyCharacterHasAGlyph() {
  QFETCH(QFont, font);
  const QString text = QStringLiteral("Шао-шан (少商, shào shāng) — «малый Шан»; 足三里, 阳辅 (yáng fǔ), 门关");
  qsizetype glyphs = 0;
  for (const QGlyphRun& run : GlyphRuns(text, font)) {
    const QList<quint32> indexes = run.glyphIndexes();
    QVERIFY2(!indexes.contains(0), qUtf8Printable(run.rawFont().familyName() + QStringLiteral(": a box")));
    glyphs += indexes.size();
  }
  QCOMPARE(glyphs, text.size());
}

// Where Windows has one of the faces the program names for Han, the characters come from
// it, not from the first face the system would try.
void TestFonts::hanFromANamedFace() {
  QFETCH(QFont, font);
  const QStringList named{QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei")};
  if (std::none_of(named.begin(), named.end(), [](const QString& face) { return QFontDatabase::hasFamily(face); }))
    QSKIP("Neither SimSun nor Microsoft YaHei is installed: the system's own fallback draws Han");
  for (const QGlyphRun& run : GlyphRuns(QStringLiteral("少商足三里阳辅门关"), font))
    QVERIFY2(named.contains(run.rawFont().familyName()), qUtf8Printable(run.rawFont().familyName()));
}

KORVEL_WINDOW_TEST_MAIN(TestFonts)
#include "test_fonts.moc"
