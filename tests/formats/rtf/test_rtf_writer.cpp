// What our writer writes, and what reading it back gives.
#include <QCoreApplication>
#include <QDir>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTranslator>

#include "formats/rtf/rtf_writer.h"
#include "rtf_probes.h"
#include "text/edition.h"

namespace {

// The footer's one sentence as some edition translates it.
class FooterTranslator : public QTranslator {
 public:
  explicit FooterTranslator(QString pageOfPages) : pageOfPages_(std::move(pageOfPages)) {}
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return QString::fromUtf8(source) == QStringLiteral("Страница %1 из %2") ? pageOfPages_ : QString();
  }

 private:
  QString pageOfPages_;
};

}  // namespace

class TestRtfWriter : public QObject {
  Q_OBJECT

 private slots:
  void writerMarks_data();
  void writerMarks();
  void roundTrip_data();
  void roundTrip();
  void fragmentKeepsFormats();
  void footerInTheEditionsLanguage_data();
  void footerInTheEditionsLanguage();
};

// What word processors use from our files, and that the reader takes back.
void TestRtfWriter::writerMarks_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QByteArray>("written");
  QTest::addColumn<Check>("readBack");

  QTest::newRow("Russian is the document's language")
      << QByteArray("{\\rtf1 x}") << QByteArray("\\deflang1049") << Check{"x", "bold", false};
  // Writer takes no \\deflang: without these it marks digits and Latin letters English.
  QTest::newRow("each paragraph is Russian after its \\plain, digits and Latin included")
      << QByteArray("{\\rtf1 \\u1044?\\u1072? 23:00 GB.41\\par x}") << QByteArray("\\pard\\plain\\lang1049 {")
      << Check{"23:00", "bold", false};
  QTest::newRow("the Normal style is Russian")
      << QByteArray("{\\rtf1 x}") << QByteArray("{\\stylesheet{\\s0\\lang1049 Normal;}") << Check{"x", "bold", false};
  QTest::newRow("an A4 page with margins of 2 cm")
      << QByteArray("{\\rtf1 x}")
      << QByteArray("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134")
      << Check{"x", "bold", false};
  QTest::newRow("the paragraph before a table stays on its page")
      << QByteArray("{\\rtf1\\pard title\\par\\trowd\\cellx900\\pard\\intbl a\\cell\\row\\pard after\\par}")
      << QByteArray("\\pard\\plain\\lang1049\\keepn {") << Check{"title", "tableDepth", 0};
  QTest::newRow("a table's rows are kept whole")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl a\\cell\\row}")
      << QByteArray("\\trowd\\trgaph45\\trleft0\\trkeep") << Check{"a", "tableDepth", 1};
  QTest::newRow("a heading has its style and outline level")
      << QByteArray("{\\rtf1\\pard\\outlinelevel1 x\\par}") << QByteArray("\\s2\\outlinelevel1 ")
      << Check{"x", "heading", 2};
  QTest::newRow("the style sheet names the heading style")
      << QByteArray("{\\rtf1\\pard\\outlinelevel1 x\\par}")
      << QByteArray("{\\s2\\outlinelevel1\\sbasedon0\\snext0 heading 2;}") << Check{"x", "heading", 2};
  QTest::newRow("a header row repeats on each page")
      << QByteArray(
             "{\\rtf1\\trowd\\trhdr\\cellx900\\pard\\intbl h\\cell\\row\\trowd\\cellx900\\pard\\intbl b\\cell\\row}")
      << QByteArray("\\trleft0\\trkeep\\trhdr\\cellx") << Check{"h", "headerRows", 1};
  QTest::newRow("a nested table as Word writes it")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << QByteArray("\\pard\\plain\\lang1049\\intbl\\itap2 {") << Check{"in", "tableDepth", 2};
  QTest::newRow("a nested row's definition follows its cells")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << QByteArray("\\nestcell\r\n{\\*\\nesttableprops\\trowd") << Check{"out", "tableDepth", 1};
  QTest::newRow("tab stops from the margin")
      << QByteArray("{\\rtf1\\pard\\li720\\fi-360\\tqr\\tx3000 x\\par}") << QByteArray("\\tx720\\tqr\\tx3000")
      << Check{"x", "tabs", QStringLiteral("24 %1, 176 %2").arg(QTextOption::LeftTab).arg(QTextOption::RightTab)};
  QTest::newRow("a link is a HYPERLINK field")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://example.org/?q=\\{1\\}\"}{\\fldrslt x}}}")
      << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/?q=\\{1\\}\"}{\\fldrslt {")
      << Check{"x", "href", "https://example.org/?q={1}"};
  QTest::newRow("a bookmark's link") << QByteArray(
                                            "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt x}}}")
                                     << QByteArray("HYPERLINK \\\\l \"top\"") << Check{"x", "href", "#top"};
  QTest::newRow("tab leaders") << QByteArray("{\\rtf1\\pard\\tldot\\tqr\\tx3000\\tlhyph\\tx4500 a\\tab b\\tab x\\par}")
                               << QByteArray("\\tldot\\tqr\\tx3000\\tlhyph\\tx4500 {")
                               << Check{"x", "tabLeaders", "dots, dashes"};
  QTest::newRow("a leader's tab is written without its underline")
      << QByteArray("{\\rtf1\\pard\\tldot\\tx3000 a\\tab x\\par}") << QByteArray("\\tab }")
      << Check{"x", "tabLeaders", "dots"};
  QTest::newRow("underline kinds") << QByteArray("{\\rtf1 {\\uld a}{\\uldash b}{\\ulwave x}}")
                                   << QByteArray("\\uld a}{\\fs24\\uldash b}{\\fs24\\ulwave x}")
                                   << Check{"x", "underlineStyle", "wave"};
  QTest::newRow("a double border: the width of each line")
      << QByteArray("{\\rtf1\\trowd\\clbrdrt\\brdrdb\\brdrw15\\brdrcf1\\cellx900\\pard\\intbl x\\cell\\row}")
      << QByteArray("\\clbrdrt\\brdrdb\\brdrw15")
      << Check{"x", "cellBorderTop", QStringLiteral("%1 3 #000000").arg(QTextFrameFormat::BorderStyle_Double)};
  QTest::newRow("a cell centred and one at the bottom")
      << QByteArray("{\\rtf1\\trowd\\clvertalc\\cellx900\\clvertalb\\cellx1800\\pard\\intbl a\\cell x\\cell\\row}")
      << QByteArray("\\clvertalc\\cellx900\\clvertalb\\cellx1800")
      << Check{"x", "cellAlignment", int(QTextCharFormat::AlignBottom)};
  QTest::newRow("a rule under a paragraph")
      << QByteArray("{\\rtf1\\pard\\brdrb x\\par}") << QByteArray("\\brdrb\\brdrs") << Check{"x", "rule", true};
}

void TestRtfWriter::writerMarks() {
  QFETCH(QByteArray, rtf);
  QFETCH(QByteArray, written);
  QFETCH(Check, readBack);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const QByteArray out = rtf::WriteRtf(document);
  QVERIFY2(out.contains(written), out.constData());
  QTextDocument again;
  rtf::LoadBytes(out, again);
  QCOMPARE(Probe(again, readBack), readBack.expected);
}

void TestRtfWriter::roundTrip_data() {
  QTest::addColumn<QString>("file");
  for (const QString& file : QDir(CorpusPath("pass")).entryList(QDir::Files, QDir::Name))
    QTest::newRow(qPrintable(file)) << file;
}

// Reading what the writer wrote gives the same text, formats, tables and pictures.
void TestRtfWriter::roundTrip() {
  QFETCH(QString, file);
  QTextDocument original;
  rtf::LoadBytes(ReadCorpus("pass/" + file), original);
  QTextDocument copy;
  rtf::LoadBytes(rtf::WriteRtf(original), copy);
  QCOMPARE(copy.toPlainText(), original.toPlainText());
  QCOMPARE(Signature(copy), Signature(original));
}

void TestRtfWriter::fragmentKeepsFormats() {
  QTextDocument document;
  rtf::LoadBytes("{\\rtf1 plain {\\b\\fs32 DAY_01} tail}", document);
  QTextCursor selection = document.find("n DAY");
  selection.setPosition(selection.selectionEnd() + 5, QTextCursor::KeepAnchor);
  QTextDocument copy;
  rtf::LoadBytes(rtf::WriteRtf(selection.selection()), copy);
  QCOMPARE(copy.toPlainText(), QString("n DAY_01 t"));
  QCOMPARE(CharProperty(FormatAt(copy, "DAY"), "bold"), QVariant(true));
  QCOMPARE(CharProperty(FormatAt(copy, "DAY"), "points"), QVariant(16.0));
  QCOMPARE(CharProperty(FormatAt(copy, "n"), "bold"), QVariant(false));
}

void TestRtfWriter::footerInTheEditionsLanguage_data() {
  QTest::addColumn<korvel::Edition>("edition");
  QTest::addColumn<QString>("translation");
  QTest::addColumn<QByteArray>("footer");
  QTest::addColumn<QByteArray>("language");

  const QByteArray page = "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
  const QByteArray pages = "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
  QTest::newRow("Russian, untranslated")
      << korvel::Edition::Russian << QString()
      << "\\tab \\u1057\\'d1\\u1090\\'f2\\u1088\\'f0\\u1072\\'e0\\u1085\\'ed\\u1080\\'e8"
         "\\u1094\\'f6\\u1072\\'e0 " +
             page + " \\u1080\\'e8\\u1079\\'e7 " + pages + "}\\par}"
      << QByteArray("\\deflang1049");
  QTest::newRow("English") << korvel::Edition::English << QStringLiteral("Page %1 of %2")
                           << "\\tab Page " + page + " of " + pages + "}\\par}" << QByteArray("\\deflang1033");
  // A language may put the count first; the fields follow its numbers, not their order.
  QTest::newRow("the count first") << korvel::Edition::English << QStringLiteral("%2 pages, page %1")
                                   << "\\tab " + pages + " pages, page " + page + "}\\par}" << QByteArray("\\lang1033");
}

// The footer's words and the language word processors spell the text in are the edition's.
void TestRtfWriter::footerInTheEditionsLanguage() {
  QFETCH(korvel::Edition, edition);
  QFETCH(QString, translation);
  QFETCH(QByteArray, footer);
  QFETCH(QByteArray, language);
  FooterTranslator translator(translation);
  if (!translation.isEmpty()) QCoreApplication::installTranslator(&translator);
  korvel::ChooseEdition(edition);
  QTextDocument document;
  rtf::LoadBytes("{\\rtf1 x}", document);
  const QByteArray out = rtf::WriteRtf(document, QStringLiteral("1.01.2001"));
  korvel::ChooseEdition(korvel::Edition::Russian);
  QCoreApplication::removeTranslator(&translator);
  QVERIFY2(out.contains(footer), out.constData());
  QVERIFY2(out.contains(language), out.constData());
}

QTEST_GUILESS_MAIN(TestRtfWriter)
#include "test_rtf_writer.moc"
