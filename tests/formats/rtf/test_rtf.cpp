#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "formats/rtf/limits.h"
#include "formats/rtf/rich_text_file.h"
#include "formats/rtf/rtf_writer.h"

using namespace korvel;

namespace {

QString CorpusPath(const QString& name) { return QStringLiteral(KORVEL_RTF_CORPUS "/") + name; }

QByteArray ReadCorpus(const QString& name) {
  QFile file(CorpusPath(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
  return file.readAll();
}

QString PlainText(const QByteArray& bytes) {
  QTextDocument document;
  rtf::LoadBytes(bytes, document);
  return document.toPlainText();
}

/// The format of the first character of the first occurrence of `text`.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text) {
  QTextCursor found = document.find(text);
  if (found.isNull()) return {};
  QTextCursor first(found);
  first.setPosition(found.selectionStart() + 1);
  return first.charFormat();
}

QVariant CharProperty(const QTextCharFormat& format, const QString& name) {
  if (name == "bold") return format.fontWeight() >= QFont::Bold;
  if (name == "italic") return format.fontItalic();
  if (name == "underline") return format.fontUnderline();
  if (name == "strike") return format.fontStrikeOut();
  if (name == "points") return format.fontPointSize();
  if (name == "family") return format.fontFamilies().toStringList().value(0);
  if (name == "monospace") return format.fontStyleHint() == QFont::Monospace;
  if (name == "color")
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().name() : QString();
  if (name == "background")
    return format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color().name() : QString();
  if (name == "vertical") return static_cast<int>(format.verticalAlignment());
  if (name == "capitals") return static_cast<int>(format.fontCapitalization());
  qFatal("unknown property %s", qPrintable(name));
}

QVariant BlockProperty(const QTextBlockFormat& format, const QString& name) {
  if (name == "alignment") return static_cast<int>(format.alignment() & Qt::AlignHorizontal_Mask);
  if (name == "left") return format.leftMargin();
  if (name == "right") return format.rightMargin();
  if (name == "indent") return format.textIndent();
  if (name == "before") return format.topMargin();
  if (name == "after") return format.bottomMargin();
  if (name == "lineHeight") return QStringLiteral("%1 %2").arg(format.lineHeightType()).arg(format.lineHeight());
  if (name == "pageBreak") return (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
  qFatal("unknown property %s", qPrintable(name));
}

QTextTable* FirstTable(const QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
  return nullptr;
}

/// Everything a round trip must keep, one line per block, cell or picture.
QStringList Signature(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat b = block.blockFormat();
    QString line = QStringLiteral("block align=%1 margins=%2,%3,%4,%5,%6:")
                       .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                       .arg(b.leftMargin())
                       .arg(b.rightMargin())
                       .arg(b.textIndent())
                       .arg(b.topMargin())
                       .arg(b.bottomMargin());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) {
        line += QStringLiteral(" [image %1x%2]").arg(f.toImageFormat().width()).arg(f.toImageFormat().height());
        continue;
      }
      QStringList props;
      for (const char* name :
           {"bold", "italic", "underline", "strike", "points", "family", "color", "background", "vertical", "capitals"})
        props << CharProperty(f, name).toString();
      line += QStringLiteral(" [%1|%2]").arg(it.fragment().text(), props.join(','));
    }
    lines << line;
  }
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    const auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    lines << QStringLiteral("table %1x%2").arg(table->rows()).arg(table->columns());
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() == r && cell.column() == c)
          lines << QStringLiteral("cell %1,%2 span %3x%4 background %5")
                       .arg(r)
                       .arg(c)
                       .arg(cell.rowSpan())
                       .arg(cell.columnSpan())
                       .arg(CharProperty(cell.format(), "background").toString());
      }
  }
  return lines;
}

QByteArray Nested(int depth, const QByteArray& inner) {
  return "{\\rtf1 a" + QByteArray(depth, '{') + inner + QByteArray(depth, '}') + "b}";
}

}  // namespace

class TestRtf : public QObject {
  Q_OBJECT

 private slots:
  void passCorpus_data();
  void passCorpus();
  void characterFormats_data();
  void characterFormats();
  void paragraphFormats_data();
  void paragraphFormats();
  void codePages_data();
  void codePages();
  void badInput_data();
  void badInput();
  void failCorpus_data();
  void failCorpus();
  void mergedCellsLineUp();
  void libreOfficeTable();
  void picture();
  void roundTrip_data();
  void roundTrip();
  void fragmentKeepsFormats();
  void plainTextFallback_data();
  void plainTextFallback();
  void loadFile();
};

// What the view exposes as plain text for files written by real word processors.
void TestRtf::passCorpus_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("text");

  QTest::newRow("WordPad: Cyrillic in \\'hh, Windows-1251 fonts")
      << "wordpad_cyrillic_hex.rtf" << QString("Пять шу-точек\nТочки цзин, ин и хэ — «пять шу».");
  QTest::newRow("Word 2003: \\uN with fallback; header, info skipped; footnote after a rule")
      << "word_cyrillic_unicode.rtf"
      << QString(
             "Метод выливания и вливания Цзы-У\nОткрытые точки «небесных стволов» меняются каждый час – “Zi”.\n\n"
             "Сноска");
  QTest::newRow("LibreOffice 7.4: table with a merged cell, colours, Cyrillic")
      << "libreoffice_table_cyrillic.rtf"
      << QString(
             "Таблица открытых точек\nОбычный текст, курсив, подчёркнутый и жирный.\nDAY_01\nШэнь-май (V.62)\nЦзы\n"
             "23–1\nХоу-си (IG.3)\nПосле таблицы.");
  QTest::newRow("pandoc 2.17: cells ending in \\par\\cell get no empty line")
      << "pandoc_help_table.rtf"
      << QString(
             "Пять шу-точек\nТочки цзин, ин, шу, цзин и хэ расположены на конечностях.\nКанал\nЦзин\nИн\nP\nP.11\n"
             "P.10\nGI\nGI.1\nGI.2\n");
  QTest::newRow("Word: merged-looking cells keep every text")
      << "word_merged_cells.rtf" << QString("Таблица\nDAY_01\nЧасы\nЦзы\n23:00\nЧоу\n1:00\nКонец");
  QTest::newRow("Word 2000: nested table inside its cell, an empty line around it")
      << "word_nested_table.rtf" << QString("\nouter A\n\ninner 1\ninner 2\n\nafter");
  QTest::newRow("nested groups changing formats")
      << "nested_groups_formats.rtf"
      << QString("normal bold bold-italic plain again bold underlinebigmonobluegoneH2O x2caps");
  QTest::newRow("unknown \\* destination, picture, field result, header")
      << "picture_and_destinations.rtf" << QString("before \uFFFC after link text end");
}

void TestRtf::passCorpus() {
  QFETCH(QString, file);
  QFETCH(QString, text);
  QCOMPARE(PlainText(ReadCorpus("pass/" + file)), text);
}

void TestRtf::characterFormats_data() {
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
  QTest::newRow("\\fs beyond Word's largest is clamped") << QByteArray("{\\rtf1\\fs99999999999 x}") << "x"
                                                         << "points" << QVariant(1638.0);
}

void TestRtf::characterFormats() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  QVERIFY2(!document.find(text).isNull(), qPrintable(text));
  QCOMPARE(CharProperty(FormatAt(document, text), property), expected);
}

void TestRtf::paragraphFormats_data() {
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

void TestRtf::paragraphFormats() {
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

void TestRtf::codePages_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("\\ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'b8\\'ec}") << "Приём";
  QTest::newRow("no \\ansicpg: Windows-1252") << QByteArray("{\\rtf1\\ansi caf\\'e9 \\'80}") << "café €";
  QTest::newRow("fcharset204 font over \\ansicpg1252")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'c4\\'e0}") << "Да";
  QTest::newRow("fcharset0 font is Windows-1252 under \\ansicpg1251")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 caf\\'e9 na\\'efve}")
      << "café naïve";
  QTest::newRow("font without fcharset keeps \\ansicpg1251")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 \\'c4\\'e0}") << "Да";
  QTest::newRow("fcharset1 (DEFAULT) font keeps \\ansicpg1251")
      << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 Arial;}}\\f0 \\'c4\\'e0}") << "Да";
  QTest::newRow("font change mid-word switches code page")
      << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial;}}\\f0 \\'e9{\\f1 \\'e9}}") << "éй";
  QTest::newRow("raw 8-bit bytes use the code page too") << QByteArray("{\\rtf1\\ansicpg1251 \xcf\xf0\xe8}") << "При";
  QTest::newRow("fcharset238: Windows-1250")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset238 A;}}\\f0 \\'9a\\'e8}") << "šč";
  QTest::newRow("fcharset161: Windows-1253")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset161 A;}}\\f0 \\'e1\\'e2}") << "αβ";
  QTest::newRow("fcharset128: Shift-JIS byte pair")
      << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset128 A;}}\\f0 \\'82\\'a0}") << "あ";
  QTest::newRow("unknown code page: Windows-1252") << QByteArray("{\\rtf1\\ansicpg9999 \\'e9}") << "é";
  QTest::newRow("\\uN beside \\'hh") << QByteArray("{\\rtf1\\ansicpg1251 \\u1071\\'df\\'df}") << "ЯЯ";
}

void TestRtf::codePages() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// Malformed input ends as the readers people trust end it, and never crashes.
void TestRtf::badInput_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("text");

  QTest::newRow("extra } at depth 0 ignored") << QByteArray("{\\rtf1 a}}b}") << "ab";
  QTest::newRow("missing } shows what was read") << QByteArray("{\\rtf1 {\\b a") << "a";
  QTest::newRow("cut inside a control word") << QByteArray("{\\rtf1 abc\\par de\\pa") << "abc\nde";
  QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 x\\") << "x";
  QTest::newRow("cut after \\'") << QByteArray("{\\rtf1 x\\'") << "x";
  QTest::newRow("cut inside a table row") << QByteArray("{\\rtf1\\trowd\\cellx900\\intbl a\\cell b") << "\na\nb\n";
  QTest::newRow("nesting to 1000 read") << Nested(999, "deep") << "adeepb";
  QTest::newRow("nesting beyond 1000 skipped") << Nested(1000, "deep") << "ab";
  QTest::newRow("control word stops at 32 letters, rest is text")
      << QByteArray("{\\rtf1 \\" + QByteArray(33, 'p') + " x}") << "p x";
  QTest::newRow("parameter saturates, its digits are not text")
      << QByteArray("{\\rtf1 \\li99999999999999999999 x}") << "x";
  QTest::newRow("\\uN beyond 16 bits: U+FFFD") << QByteArray("{\\rtf1 \\u99999999999?x}") << "\uFFFDx";
  QTest::newRow("\\bin0 ignored") << QByteArray("{\\rtf1 a\\bin0 b}") << "ab";
  QTest::newRow("\\bin negative ignored") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab";
  QTest::newRow("\\bin bytes never tokenized") << QByteArray("{\\rtf1 a\\bin4 {\\b}x}") << "ax";
  QTest::newRow("\\bin beyond the end clamped") << QByteArray("{\\rtf1 a\\bin100 xyz") << "a";
  QTest::newRow("\\uN below 0 adds 65536") << QByteArray("{\\rtf1 \\u-1?x}") << "\uFFFFx";
  QTest::newRow("two \\u surrogates join") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << "\U0001F600";
  QTest::newRow("lone high surrogate: U+FFFD") << QByteArray("{\\rtf1 \\u-10179?x}") << "\uFFFDx";
  QTest::newRow("lone low surrogate: U+FFFD") << QByteArray("{\\rtf1 \\u-8704?x}") << "\uFFFDx";
  QTest::newRow("\\uc2 skips two fallback characters") << QByteArray("{\\rtf1\\uc2 \\u1055\\'cf\\'cfx}") << "Пx";
  QTest::newRow("\\uc0 skips nothing") << QByteArray("{\\rtf1\\uc0 \\u1055 x}") << "Пx";
  QTest::newRow("fallback skipping never passes }") << QByteArray("{\\rtf1 {\\uc3 \\u1055 a}b}") << "Пb";
  QTest::newRow("\\uc is kept per group") << QByteArray("{\\rtf1 {\\uc0 \\u1055}\\u1056?}") << "ПР";
  QTest::newRow("bad hex digit: no byte, the characters are text") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
  QTest::newRow("NUL bytes dropped") << QByteArray("{\\rtf1 a\0b\\'00c}", 16) << "abc";
  // Each nested table starts with an empty line in its cell, as Qt keeps a block before it.
  const QString nestedLines(rtf::kMaxTableDepth, u'\n');
  QTest::newRow("\\itap jump clamped to the deepest nesting")
      << QByteArray("{\\rtf1\\trowd\\cellx900\\pard\\intbl\\itap99999 deep\\cell\\row\\pard after}")
      << nestedLines + "deep" + nestedLines + "after";
  QTest::newRow("\\cell outside any table is a paragraph end") << QByteArray("{\\rtf1 a\\cell b\\row c}") << "a\nbc";
  QTest::newRow("unknown \\* destination skipped") << QByteArray("{\\rtf1 a{\\*\\madeup b{c}}d}") << "ad";
  QTest::newRow("\\* before a word that is no destination skips") << QByteArray("{\\rtf1 a{\\*\\b b}c}") << "ac";
  QTest::newRow("hidden text \\v not shown") << QByteArray("{\\rtf1 a{\\v hidden}b}") << "ab";
  // The plain text shows \\~ as a space and \\line as a line break, as QTextDocument does.
  QTest::newRow("symbols")
      << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_\\{\\}\\\\}")
      << "—–•‘’“” \u00AD\u2011{}\\";
  QTest::newRow("\\line and \\tab") << QByteArray("{\\rtf1 a\\line b\\tab c}") << "a\nb\tc";
  QTest::newRow("\\u of a frame marker does not make a frame") << QByteArray("{\\rtf1 a\\u-560 ?b}") << "a\uFFFDb";
  QTest::newRow("the last \\par leaves no empty line") << QByteArray("{\\rtf1 a\\par}") << "a";
  QTest::newRow("two \\par at the end leave one") << QByteArray("{\\rtf1 a\\par\\par}") << "a\n";
}

void TestRtf::badInput() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// Inputs that once broke a reader (ours under the fuzzer, or others'); they must load.
void TestRtf::failCorpus_data() {
  QTest::addColumn<QString>("file");
  const QStringList files = QDir(CorpusPath("fail")).entryList(QDir::Files, QDir::Name);
  QVERIFY(!files.isEmpty());
  for (const QString& file : files) QTest::newRow(qPrintable(file)) << file;
}

void TestRtf::failCorpus() {
  QFETCH(QString, file);
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("fail/" + file), document);
  QVERIFY(document.blockCount() >= 1);
  // What was read can be written and read again.
  QTextDocument again;
  rtf::LoadBytes(rtf::WriteRtf(document), again);
  QCOMPARE(again.toPlainText(), document.toPlainText());
}

// Word's rows of fewer, wider cells and its merge flags give one grid of columns.
void TestRtf::mergedCellsLineUp() {
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/word_merged_cells.rtf"), document);
  QTextTable* table = FirstTable(document);
  QVERIFY(table != nullptr);
  QCOMPARE(table->rows(), 3);
  QCOMPARE(table->columns(), 3);
  const QTextTableCell day = table->cellAt(0, 0);
  QCOMPARE(day.columnSpan(), 2);  // \cellx4678 spans the \cellx2268 edge of the rows below
  QCOMPARE(CharProperty(day.format(), "background"), QVariant("#ffff00"));
  QCOMPARE(day.format().toTableCellFormat().topBorder(), 1.0);  // \brdrw10, under a pixel, drawn as one
  QCOMPARE(table->cellAt(0, 2).rowSpan(), 2);                   // \clvmgf, \clvmrg
  QCOMPARE(table->cellAt(2, 0).columnSpan(), 2);                // \clmgf, \clmrg
  QCOMPARE(table->cellAt(2, 0).firstCursorPosition().block().text(), QString("Чоу"));
  const QList<QTextLength> widths = table->format().columnWidthConstraints();
  QCOMPARE(widths.size(), 3);
  QCOMPARE(widths[0].rawValue(), (2268 + 108) / 15.0);  // from \trleft-108
  QCOMPARE(widths[2].rawValue(), (6379 - 4678) / 15.0);
}

void TestRtf::libreOfficeTable() {
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/libreoffice_table_cyrillic.rtf"), document);
  QTextTable* table = FirstTable(document);
  QVERIFY(table != nullptr);
  QCOMPARE(table->rows(), 2);
  QCOMPARE(table->columns(), 3);
  QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
  QCOMPARE(table->cellAt(0, 0).firstCursorPosition().block().text(), QString("DAY_01"));
  QCOMPARE(CharProperty(FormatAt(document, "DAY_01"), "bold"), QVariant(true));
  QCOMPARE(CharProperty(FormatAt(document, "23"), "color"), QVariant("#0000ff"));
  QCOMPARE(table->cellAt(1, 2).firstCursorPosition().block().text(), QString("Хоу-си (IG.3)"));
}

void TestRtf::picture() {
  QTextDocument document;
  rtf::LoadBytes(ReadCorpus("pass/picture_and_destinations.rtf"), document);
  const QTextCursor object = document.find(QString(QChar::ObjectReplacementCharacter));
  QVERIFY(!object.isNull());
  const QTextImageFormat format = object.charFormat().toImageFormat();
  QVERIFY(format.isValid());
  QCOMPARE(format.width(), 40.0);  // \picwgoal600
  QCOMPARE(format.height(), 30.0);
  const QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
  QCOMPARE(image.size(), QSize(4, 3));
  QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
}

void TestRtf::roundTrip_data() {
  QTest::addColumn<QString>("file");
  for (const QString& file : QDir(CorpusPath("pass")).entryList(QDir::Files, QDir::Name))
    QTest::newRow(qPrintable(file)) << file;
}

// Reading what the writer wrote gives the same text, formats, tables and pictures.
void TestRtf::roundTrip() {
  QFETCH(QString, file);
  QTextDocument original;
  rtf::LoadBytes(ReadCorpus("pass/" + file), original);
  QTextDocument copy;
  rtf::LoadBytes(rtf::WriteRtf(original), copy);
  QCOMPARE(copy.toPlainText(), original.toPlainText());
  QCOMPARE(Signature(copy), Signature(original));
}

void TestRtf::fragmentKeepsFormats() {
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

void TestRtf::plainTextFallback_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("UTF-8") << QByteArray("Справка\nвторая строка") << "Справка\nвторая строка";
  QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFТекст") << "Текст";
  QTest::newRow("not UTF-8: Windows-1251") << QByteArray("\xd1\xef\xf0\xe0\xe2\xea\xe0") << "Справка";
  QTest::newRow("RTF markup not at the start is text") << QByteArray(" {\\rtf1 x}") << " {\\rtf1 x}";
  QTest::newRow("empty file") << QByteArray() << "";
}

void TestRtf::plainTextFallback() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(PlainText(bytes), text);
}

void TestRtf::loadFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QTextDocument document;
  document.setPlainText("before");

  QCOMPARE(rtf::LoadFile(dir.filePath("missing.dat"), document), rtf::LoadFailure::CannotOpen);
  QCOMPARE(document.toPlainText(), QString("before"));

  QFile large(dir.filePath("large.dat"));
  QVERIFY(large.open(QIODevice::WriteOnly));
  QVERIFY(large.resize(rtf::kMaxFileSize + 1));  // sparse: costs no disk
  large.close();
  QCOMPARE(rtf::LoadFile(large.fileName(), document), rtf::LoadFailure::TooLarge);
  QCOMPARE(document.toPlainText(), QString("before"));

  QCOMPARE(rtf::LoadFile(CorpusPath("pass/wordpad_cyrillic_hex.rtf"), document), rtf::LoadFailure::None);
  QVERIFY(document.toPlainText().startsWith("Пять шу-точек"));
}

QTEST_GUILESS_MAIN(TestRtf)
#include "test_rtf.moc"
