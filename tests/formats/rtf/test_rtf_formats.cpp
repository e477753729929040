// Character and paragraph formats, tab stops, headings, tables' properties, links, list
// markers and notes, each from a few lines of RTF.
#include <QTextCursor>

#include "rtf_probes.h"

class TestRtfFormats : public QObject {
  Q_OBJECT

 private slots:
  void characterFormats_data();
  void characterFormats();
  void paragraphFormats_data();
  void paragraphFormats();
  void documentProbes_data();
  void documentProbes();
  void listMarkers_data();
  void listMarkers();
  void notes_data();
  void notes();
};

void TestRtfFormats::characterFormats_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("expected");

  const QByteArray nested = ReadCorpus("pass/nested_groups_formats.rtf");
  QTest::newRow("{\\b ...} is bold") << nested << "bold "
                                     << "bold" << QVariant(true);
  QTest::newRow("bold goes on into a nested group") << nested << "bold-italic"
                                                    << "bold" << QVariant(true);
  QTest::newRow("nested group adds italic") << nested << "bold-italic"
                                            << "italic" << QVariant(true);
  QTest::newRow("\\plain clears bold in its group") << nested << "plain"
                                                    << "bold" << QVariant(false);
  QTest::newRow("closing the \\plain group restores italic") << nested << "again"
                                                             << "italic" << QVariant(true);
  QTest::newRow("text after the group is not bold") << nested << "normal"
                                                    << "bold" << QVariant(false);
  QTest::newRow("\\ul") << nested << "under"
                        << "underline" << QVariant(true);
  QTest::newRow("\\ulnone") << nested << "line"
                            << "underline" << QVariant(false);
  QTest::newRow("\\fs40 is 20 points") << nested << "big"
                                       << "points" << QVariant(20.0);
  QTest::newRow("no \\fs is RTF's 12 points") << nested << "normal"
                                              << "points" << QVariant(12.0);
  QTest::newRow("\\f1 from the font table") << nested << "mono"
                                            << "family" << QVariant("Courier New");
  QTest::newRow("\\fmodern is monospace") << nested << "mono"
                                          << "monospace" << QVariant(true);
  QTest::newRow("\\cf1 from the colour table") << nested << "blue"
                                               << "color" << QVariant("#0000ff");
  QTest::newRow("\\strike") << nested << "gone"
                            << "strike" << QVariant(true);
  QTest::newRow("\\sub") << nested << "2O"
                         << "vertical" << QVariant(int(QTextCharFormat::AlignSubScript));
  QTest::newRow("\\super") << nested << "2c"
                           << "vertical" << QVariant(int(QTextCharFormat::AlignSuperScript));
  QTest::newRow("\\caps") << nested << "caps"
                          << "capitals" << QVariant(int(QFont::AllUppercase));

  const QByteArray wordpad = ReadCorpus("pass/wordpad_cyrillic_hex.rtf");
  QTest::newRow("WordPad: \\cf1 red") << wordpad << "цзин"
                                      << "color" << QVariant("#ff0000");
  QTest::newRow("WordPad: \\cf0 is the default colour") << wordpad << "Точки"
                                                        << "color" << QVariant(QString());
  QTest::newRow("WordPad: \\f1 named after its fcharset") << wordpad << "Точки"
                                                          << "family" << QVariant("Times New Roman CYR");
  QTest::newRow("Word: \\b\\fs32 heading") << ReadCorpus("pass/word_cyrillic_unicode.rtf") << "Метод"
                                           << "points" << QVariant(16.0);
  QTest::newRow("LibreOffice: \\cf17 dark red") << ReadCorpus("pass/libreoffice_table_cyrillic.rtf") << "Таблица"
                                                << "color" << QVariant("#c00000");
  QTest::newRow("font name in \\'hh decoded by its fcharset")
      << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 \\'d2\\'e0\\'e9\\'ec\\'f1;}}\\f0 x}") << "x"
      << "family" << QVariant("Таймс");
  QTest::newRow("\\f index not in the table: default font")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f7 x}") << "x"
      << "family" << QVariant(QString());
  QTest::newRow("\\cf index not in the table: default colour")
      << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf9 x}") << "x"
      << "color" << QVariant(QString());
  QTest::newRow("\\highlight") << QByteArray("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}\\highlight1 x}") << "x"
                               << "background" << QVariant("#ffff00");
  QTest::newRow("\\b0 turns bold off") << QByteArray("{\\rtf1\\b a\\b0 x}") << "x"
                                       << "bold" << QVariant(false);
  const QByteArray fonts = "{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 AR PL UKai CN;}}";
  QTest::newRow("\\dbch\\afs: the size of the text") << "{\\rtf1" + fonts + "\\fs22 {\\dbch\\afs28 \\u23376?}}"
                                                     << "子"
                                                     << "points" << QVariant(14.0);
  QTest::newRow("\\dbch\\af: Han in the East Asian font") << "{\\rtf1" + fonts + "\\f0\\dbch\\af2\\loch x\\u23376?}"
                                                          << "子"
                                                          << "family" << QVariant("AR PL UKai CN");
  QTest::newRow("\\dbch\\af: other letters in the text's font")
      << "{\\rtf1" + fonts + "\\f0\\dbch\\af2\\loch x\\u23376?}"
      << "x"
      << "family" << QVariant("Arial");
  QTest::newRow("\\loch\\af, \\hich\\af: the text's font") << "{\\rtf1" + fonts + "\\f0 {\\hich\\af1 x}}"
                                                           << "x"
                                                           << "family" << QVariant("Times New Roman");
  QTest::newRow("\\rtlch\\af is right-to-left text's font") << "{\\rtf1" + fonts + "\\f0\\rtlch\\af1\\ltrch x}"
                                                            << "x"
                                                            << "family" << QVariant("Arial");
  QTest::newRow("\\rtlch\\afs is right-to-left text's size") << "{\\rtf1" + fonts + "\\fs20\\rtlch\\afs40\\ltrch x}"
                                                             << "x"
                                                             << "points" << QVariant(10.0);
  QTest::newRow("\\hich\\afs is right-to-left text's size, as Writer reads it")
      << "{\\rtf1" + fonts + "\\fs20\\hich\\afs40 x}"
      << "x"
      << "points" << QVariant(10.0);
  QTest::newRow("\\plain ends the East Asian font") << "{\\rtf1" + fonts + "\\f0\\dbch\\af2 {\\plain \\u23376?}}"
                                                    << "子"
                                                    << "family" << QVariant("Arial");
  QTest::newRow("\\fs beyond Word's largest is clamped") << QByteArray("{\\rtf1\\fs99999999999 x}") << "x"
                                                         << "points" << QVariant(1638.0);
}

void TestRtfFormats::characterFormats() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QVERIFY2(!document.find(text).isNull(), qPrintable(text));
  QCOMPARE(CharProperty(FormatAt(document, text), property), expected);
}

void TestRtfFormats::paragraphFormats_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("expected");

  QTest::newRow("\\qc") << QByteArray("{\\rtf1\\pard\\qc x\\par}") << "x"
                        << "alignment" << QVariant(int(Qt::AlignHCenter));
  QTest::newRow("\\qr") << QByteArray("{\\rtf1\\pard\\qr x\\par}") << "x"
                        << "alignment" << QVariant(int(Qt::AlignRight));
  QTest::newRow("\\qj") << QByteArray("{\\rtf1\\pard\\qj x\\par}") << "x"
                        << "alignment" << QVariant(int(Qt::AlignJustify));
  QTest::newRow("\\pard resets alignment") << QByteArray("{\\rtf1\\pard\\qc a\\par\\pard x\\par}") << "x"
                                           << "alignment" << QVariant(int(Qt::AlignLeft));
  QTest::newRow("format in force at \\par counts") << QByteArray("{\\rtf1\\pard x\\qr\\par}") << "x"
                                                   << "alignment" << QVariant(int(Qt::AlignRight));
  QTest::newRow("\\li720 is 48 px") << QByteArray("{\\rtf1\\pard\\li720 x\\par}") << "x"
                                    << "left" << QVariant(48.0);
  QTest::newRow("\\ri") << QByteArray("{\\rtf1\\pard\\ri1440 x\\par}") << "x"
                        << "right" << QVariant(96.0);
  QTest::newRow("\\fi negative") << QByteArray("{\\rtf1\\pard\\fi-360 x\\par}") << "x"
                                 << "indent" << QVariant(-24.0);
  QTest::newRow("\\sb") << QByteArray("{\\rtf1\\pard\\sb120 x\\par}") << "x"
                        << "before" << QVariant(8.0);
  QTest::newRow("\\sa") << QByteArray("{\\rtf1\\pard\\sa240 x\\par}") << "x"
                        << "after" << QVariant(16.0);
  QTest::newRow("\\sl360\\slmult1: 150 %")
      << QByteArray("{\\rtf1\\pard\\sl360\\slmult1 x\\par}") << "x"
      << "lineHeight" << QVariant(QStringLiteral("%1 150").arg(QTextBlockFormat::ProportionalHeight));
  QTest::newRow("\\sl-300: exactly 20 px")
      << QByteArray("{\\rtf1\\pard\\sl-300 x\\par}") << "x"
      << "lineHeight" << QVariant(QStringLiteral("%1 20").arg(QTextBlockFormat::FixedHeight));
  QTest::newRow("\\page: next paragraph on a new page") << QByteArray("{\\rtf1 a\\page x\\par}") << "x"
                                                        << "pageBreak" << QVariant(true);
  QTest::newRow("Word: \\fi709 justified body") << ReadCorpus("pass/word_cyrillic_unicode.rtf") << "Открытые"
                                                << "alignment" << QVariant(int(Qt::AlignJustify));
}

void TestRtfFormats::paragraphFormats() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const QTextCursor found = document.find(text);
  QVERIFY2(!found.isNull(), qPrintable(text));
  QCOMPARE(BlockProperty(found.blockFormat(), property), expected);
}

// Block and table properties that the view shows: stops, headings, rules, nesting.
void TestRtfFormats::documentProbes_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<Check>("check");

  const int left = QTextOption::LeftTab;
  QTest::newRow("\\tx from the margin becomes a stop from the indent")
      << QByteArray("{\\rtf1\\pard\\li720\\tx1440 x\\par}") << Check{"x", "tabs", QStringLiteral("48 %1").arg(left)};
  QTest::newRow("\\tqr, \\tqc, \\tqdec") << QByteArray("{\\rtf1\\pard\\tqr\\tx1500\\tqc\\tx3000\\tqdec\\tx4500 x\\par}")
                                         << Check{"x", "tabs",
                                                  QStringLiteral("100 %1, 200 %2, 300 %3")
                                                      .arg(QTextOption::RightTab)
                                                      .arg(QTextOption::CenterTab)
                                                      .arg(QTextOption::DelimiterTab)};
  QTest::newRow("a hanging indent is a stop")
      << QByteArray("{\\rtf1\\pard\\li720\\fi-360 x\\par}") << Check{"x", "tabs", QStringLiteral("24 %1").arg(left)};
  QTest::newRow("a stop before the line begins is dropped")
      << QByteArray("{\\rtf1\\pard\\li1440\\tx720\\tx2160 x\\par}")
      << Check{"x", "tabs", QStringLiteral("48 %1").arg(left)};
  QTest::newRow("\\tb is a bar, no stop") << QByteArray("{\\rtf1\\pard\\tqr\\tb720\\tx1440 x\\par}")
                                          << Check{"x", "tabs", QStringLiteral("96 %1").arg(left)};
  QTest::newRow("a leader keeps its stop") << QByteArray("{\\rtf1\\pard\\tqr\\tldot\\tx1500 x\\par}")
                                           << Check{"x", "tabs", QStringLiteral("100 %1").arg(QTextOption::RightTab)};
  QTest::newRow("\\tlhyph: a dashed leader")
      << QByteArray("{\\rtf1\\pard\\tlhyph\\tx1500 a\\tab x\\par}") << Check{"x", "tabLeaders", "dashes"};
  QTest::newRow("\\tlmdot: a dotted leader")
      << QByteArray("{\\rtf1\\pard\\tlmdot\\tx1500 a\\tab x\\par}") << Check{"x", "tabLeaders", "dots"};
  QTest::newRow("the n-th tab takes the n-th stop's leader")
      << QByteArray("{\\rtf1\\pard\\tx1000\\tlul\\tx3000 a\\tab b\\tab x\\tab c\\par}")
      << Check{"x", "tabLeaders", "none, line, none"};
  QTest::newRow("a leader ends at its \\tx") << QByteArray("{\\rtf1\\pard\\tldot\\tx1000\\tx3000 a\\tab b\\tab x\\par}")
                                             << Check{"x", "tabLeaders", "dots, none"};
  QTest::newRow("\\brdrth: twice the width")
      << QByteArray("{\\rtf1\\trowd\\clbrdrt\\brdrth\\brdrw30\\cellx900\\pard\\intbl x\\cell\\row}")
      << Check{"x", "cellBorderTop", QStringLiteral("%1 4 #000000").arg(QTextFrameFormat::BorderStyle_Solid)};
  QTest::newRow("\\brdrdb: two lines of its width, and the space between")
      << QByteArray("{\\rtf1\\trowd\\clbrdrt\\brdrdb\\brdrw30\\cellx900\\pard\\intbl x\\cell\\row}")
      << Check{"x", "cellBorderTop", QStringLiteral("%1 6 #000000").arg(QTextFrameFormat::BorderStyle_Double)};
  QTest::newRow("\\brdrdash") << QByteArray(
                                     "{\\rtf1\\trowd\\clbrdrt\\brdrdash\\brdrw15\\cellx900\\pard\\intbl x\\cell\\row}")
                              << Check{"x", "cellBorderTop",
                                       QStringLiteral("%1 1 #000000").arg(QTextFrameFormat::BorderStyle_Dashed)};
  QTest::newRow("\\clvertalc belongs to its \\cellx alone")
      << QByteArray("{\\rtf1\\trowd\\clvertalc\\cellx900\\cellx1800\\pard\\intbl a\\cell x\\cell\\row}")
      << Check{"x", "cellAlignment", int(QTextCharFormat::AlignNormal)};
  QTest::newRow("\\pard clears the stops")
      << QByteArray("{\\rtf1\\pard\\tx720 a\\par\\pard x\\par}") << Check{"x", "tabs", QString()};
  QTest::newRow("style named heading 2")
      << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s2 heading 2;}}\\pard\\s2 x\\par}")
      << Check{"x", "heading", 2};
  QTest::newRow("Word's heading name with aliases")
      << QByteArray("{\\rtf1{\\stylesheet{\\s1\\sbasedon0 heading 1,h1;}}\\pard\\s1 x\\par}")
      << Check{"x", "heading", 1};
  QTest::newRow("a style's outline level names no matter")
      << QByteArray("{\\rtf1{\\stylesheet{\\s5\\outlinelevel2 \\'c7\\'e0\\'e3;}}\\pard\\s5 x\\par}")
      << Check{"x", "heading", 3};
  QTest::newRow("the paragraph's own outline level")
      << QByteArray("{\\rtf1\\pard\\outlinelevel0 x\\par}") << Check{"x", "heading", 1};
  QTest::newRow("\\outlinelevel9 is body text")
      << QByteArray("{\\rtf1{\\stylesheet{\\s1 heading 1;}}\\pard\\s1\\outlinelevel9 x\\par}")
      << Check{"x", "heading", 0};
  QTest::newRow("a style the sheet does not define")
      << QByteArray("{\\rtf1\\pard\\s3 x\\par}") << Check{"x", "heading", 0};
  QTest::newRow("a character style is no heading")
      << QByteArray("{\\rtf1{\\stylesheet{\\cs1 heading 1;}}\\pard\\s1 x\\par}") << Check{"x", "heading", 0};
  QTest::newRow("\\brdrb under a paragraph is a rule")
      << QByteArray("{\\rtf1\\pard\\brdrb\\brdrs\\brdrw10 x\\par}") << Check{"x", "rule", true};
  QTest::newRow("\\trhdr rows are the table's header rows")
      << QByteArray(
             "{\\rtf1\\trowd\\trhdr\\cellx900\\pard\\intbl h\\cell\\row\\trowd\\cellx900\\pard\\intbl b\\cell\\row}")
      << Check{"h", "headerRows", 1};
  QTest::newRow("\\trhdr only on a later row makes no header")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl b\\cell\\row\\trowd\\trhdr\\cellx900\\pard\\intbl h\\cell\\row}")
      << Check{"h", "headerRows", 0};
  QTest::newRow("\\itap2 without \\nestrow is nested")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << Check{"in", "tableDepth", 2};
  QTest::newRow("an outer paragraph ends a nested row left open")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell\\pard\\intbl out\\cell\\row}")
      << Check{"out", "tableDepth", 1};
  QTest::newRow("a paragraph naming no level stays in its nested row")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\par\\pard more\\nestcell\\pard\\intbl out\\cell\\row}")
      << Check{"more", "tableDepth", 2};
  QTest::newRow("\\cell after a nested table ends the outer cell")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap2 in\\nestcell{\\*\\nesttableprops\\trowd\\cellx400\\nestrow}"
             "\\pard\\intbl out\\cell\\row\\pard after}")
      << Check{"out", "tableDepth", 1};
  QTest::newRow("a HYPERLINK field's result links to its target")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://example.org/a\" }{\\fldrslt x}}}")
      << Check{"x", "href", "https://example.org/a"};
  QTest::newRow("a bookmark's link: \\l")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{\\fldrslt x}}}")
      << Check{"x", "href", "#top"};
  QTest::newRow("a tip (\\o) is no target")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst hyperlink \\\\o \"tip\" mailto:a@example.org}{\\fldrslt x}}}")
      << Check{"x", "href", "mailto:a@example.org"};
  QTest::newRow("an instruction in pieces")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst {HYPER}{LINK \"http://e.org\"}}{\\fldrslt x}}}")
      << Check{"x", "href", "http://e.org"};
  QTest::newRow("\\plain in the result keeps the link")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://e.org\"}{\\fldrslt \\plain x}}}")
      << Check{"x", "href", "http://e.org"};
  QTest::newRow("text after the field links nowhere")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://e.org\"}{\\fldrslt a}} x}")
      << Check{"x", "href", ""};
  QTest::newRow("another field is no link")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt x}}}") << Check{"x", "href", ""};
  QTest::newRow("a field's result in the instruction is part of the target")
      << QByteArray(
             "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://e.org/{\\field{\\*\\fldinst PAGE}{\\fldrslt 5}}.html\"}"
             "{\\fldrslt x}}}")
      << Check{"x", "href", "http://e.org/5.html"};
  QTest::newRow("a HYPERLINK without a target is no link")
      << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK }{\\fldrslt x}}}") << Check{"x", "href", ""};
  QTest::newRow("a list marker's \\pard stays in its table row")
      << QByteArray(
             "{\\rtf1\\trowd\\cellx900\\pard\\intbl a\\cell\\row\\trowd\\cellx900\\pard\\intbl{\\listtext\\pard "
             "\\bullet\\tab}b"
             "\\cell\\row}")
      << Check{"b", "tableDepth", 1};
}

void TestRtfFormats::documentProbes() {
  QFETCH(QByteArray, rtf);
  QFETCH(Check, check);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QCOMPARE(Probe(document, check), check.expected);
}

// A list item's marker is drawn as Writer draws it: not at all for a level with no number
// and nothing after it (Writer's headings), symbol fonts' pictures by their Unicode forms.
void TestRtfFormats::listMarkers_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  // Levels 0 and 1 have no number, 0 nothing after it, 1 a tab; level 2 is numbered.
  const QByteArray tables =
      "{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}}"
      "{\\*\\listtable{\\list{\\listlevel\\levelnfc255\\levelfollow2{\\leveltext \\'00;}}"
      "{\\listlevel\\levelnfc255\\levelfollow0}{\\listlevel\\levelnfc0\\levelfollow0}\\listid7}}"
      "{\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}";
  const auto item = [&](const QByteArray& marker, const QByteArray& paragraph) {
    return "{\\rtf1" + tables + "\\pard\\plain" + paragraph + "{\\listtext\\pard\\plain " + marker + "}\\ls1 x\\par}";
  };
  QTest::newRow("no number, nothing after it: no marker, as Writer's headings") << item("\\tab", "\\ilvl0") << "x";
  QTest::newRow("no number, a tab after it: the tab") << item("\\tab", "\\ilvl1") << "\tx";
  QTest::newRow("a numbered level: its number") << item("1.\\tab", "\\ilvl2") << "1.\tx";
  QTest::newRow("a list the file does not define: the marker as written")
      << QByteArray("{\\rtf1\\pard{\\listtext \\tab}\\ls9 x\\par}") << "\tx";
  QTest::newRow("Symbol's U+F0B7: a bullet") << item("\\f1 \\u-3913\\'b7\\tab", "\\ilvl2") << "•\tx";
  QTest::newRow("Symbol's byte B7: a bullet") << item("\\f1 \\'b7\\tab", "\\ilvl2") << "•\tx";
  QTest::newRow("Wingdings' U+F0A7: a small square") << item("\\f2 \\u-3929\\'a7\\tab", "\\ilvl2") << "▪\tx";
  QTest::newRow("Wingdings' v: a diamond") << item("\\f2 v\\tab", "\\ilvl2") << "❖\tx";
  QTest::newRow("without its font, U+F0B7 as Symbol's, as Writer writes it")
      << item("\\u61623\\'3f\\tab", "\\ilvl2") << "•\tx";
  QTest::newRow("without its font, U+F0D8 as Wingdings'") << item("\\u61656\\'3f\\tab", "\\ilvl2") << "➢\tx";
  QTest::newRow("a letter in a marker of an ordinary font stays") << item("\\f0 o\\tab", "\\ilvl2") << "o\tx";
  QTest::newRow("Symbol's bullet in the text") << QByteArray("{\\rtf1" + tables + "\\f1 \\u-3913?}") << "•";
  QTest::newRow("a private-use character in an ordinary font stays")
      << QByteArray("{\\rtf1" + tables + "\\f0 \\u-3913?}") << "\uF0B7";
}

void TestRtfFormats::listMarkers() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// A note's number stands at its anchor and in front of its text, which follows the body.
void TestRtfFormats::notes_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("\\chftn at the anchor and in the note")
      << QByteArray("{\\rtf1 a{\\super\\chftn}{\\footnote\\pard{\\super\\chftn}\\tab n}b}") << "a1b\n\n1\tn";
  QTest::newRow("note without any mark: numbered at both places")
      << QByteArray("{\\rtf1 a{\\footnote n}b}") << "a1b\n\n1 n";
  QTest::newRow("\\chftn only at the anchor: the note gets the number")
      << QByteArray("{\\rtf1 a{\\super\\chftn}{\\footnote n}b}") << "a1b\n\n1 n";
  QTest::newRow("a mark of its own, written at both places")
      << QByteArray("{\\rtf1 a{\\super *}{\\footnote * n}b}") << "a*b\n\n* n";
  QTest::newRow("two notes numbered in order")
      << QByteArray(
             "{\\rtf1 a{\\super\\chftn}{\\*\\footnote\\chftn\\tab x} b{\\super\\chftn}{\\*\\footnote\\chftn\\tab y}}")
      << "a1 b2\n\n1\tx\n2\ty";
  QTest::newRow("paragraphs of a note") << QByteArray("{\\rtf1 a{\\footnote\\chftn\\tab x\\par y}}") << "a1\n\n1\tx\ny";
  QTest::newRow("a note inside a note is skipped")
      << QByteArray("{\\rtf1 a{\\footnote\\chftn\\tab n{\\footnote inner}}b}") << "a1b\n\n1\tn";
  QTest::newRow("a note in a table cell leaves the table whole")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl a{\\footnote\\pard n}\\cell\\row\\pard b\\par}")
      << "\na1\nb\n\n1 n";
  QTest::newRow("a file cut inside a note") << QByteArray("{\\rtf1 a{\\footnote n") << "a1\n\n1 n";
  QTest::newRow("a note in a skipped header is skipped") << QByteArray("{\\rtf1{\\header h{\\footnote n}}a}") << "a";
  const QByteArray endnote = "{\\super\\chftn}{\\footnote\\ftnalt\\chftn\\tab n}";
  QTest::newRow("an endnote: i, under its heading")
      << QByteArray("{\\rtf1 x" + endnote + "y}") << "xiy\n\nКонцевые сноски\ni\tn";
  QTest::newRow("endnotes by \\aftnnalc, footnotes by \\ftnnchi, each counted apart")
      << QByteArray("{\\rtf1\\aftnnalc\\ftnnchi x" + endnote + "{\\super\\chftn}{\\footnote\\chftn\\tab f}y" + endnote +
                    "{\\super\\chftn}{\\footnote\\chftn\\tab g}}")
      << "xa*yb†\n\n*\tf\n†\tg\nКонцевые сноски\na\tn\nb\tn";
  QTest::newRow("the fourth endnote in Roman numerals") << QByteArray("{\\rtf1 x" + endnote.repeated(4) + "}")
                                                        << "xiiiiiiiv\n\nКонцевые сноски\ni\tn\nii\tn\niii\tn\niv\tn";
  QTest::newRow("an endnote without any mark: numbered at both places")
      << QByteArray("{\\rtf1 a{\\footnote\\ftnalt n}b}") << "aib\n\nКонцевые сноски\ni n";
  QTest::newRow("a \\chftn with no note after it: the next footnote's number")
      << QByteArray("{\\rtf1 a{\\super\\chftn} b\\par c}") << "a1 b\nc";
  QTest::newRow("\\ftnalt outside a note does nothing") << QByteArray("{\\rtf1 a\\ftnalt b}") << "ab";
}

void TestRtfFormats::notes() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

QTEST_GUILESS_MAIN(TestRtfFormats)
#include "test_rtf_formats.moc"
