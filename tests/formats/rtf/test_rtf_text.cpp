// Text as the reader decodes it: code pages, malformed input, the plain-text fallback and
// the breaks in long runs of letters.
#include "formats/rtf/limits.h"
#include "formats/rtf/unbroken_run.h"
#include "rtf_probes.h"

class TestRtfText : public QObject {
  Q_OBJECT

 private slots:
  void codePages_data();
  void codePages();
  void badInput_data();
  void badInput();
  void plainTextFallback_data();
  void plainTextFallback();
  void unbrokenRun_data();
  void unbrokenRun();
};

void TestRtfText::codePages_data() {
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

void TestRtfText::codePages() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

// Malformed input ends as the readers people trust end it, and never crashes.
void TestRtfText::badInput_data() {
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
  QTest::newRow("surrogates join across \\uc, as LibreOffice writes them")
      << QByteArray("{\\rtf1\\uc0 \\u55357\\uc1 \\u56834\\'3f}") << "\U0001F602";
  QTest::newRow("surrogates join across a group") << QByteArray("{\\rtf1 \\u-10179?{\\b\\u-8704?}}") << "\U0001F600";
  QTest::newRow("high surrogate at the end: U+FFFD") << QByteArray("{\\rtf1 x\\u-10179?}") << "x\uFFFD";
  QTest::newRow("lone high surrogate: U+FFFD") << QByteArray("{\\rtf1 \\u-10179?x}") << "\uFFFDx";
  QTest::newRow("lone low surrogate: U+FFFD") << QByteArray("{\\rtf1 \\u-8704?x}") << "\uFFFDx";
  QTest::newRow("\\uc2 skips two fallback characters") << QByteArray("{\\rtf1\\uc2 \\u1055\\'cf\\'cfx}") << "Пx";
  QTest::newRow("\\uc0 skips nothing") << QByteArray("{\\rtf1\\uc0 \\u1055 x}") << "Пx";
  QTest::newRow("fallback skipping never passes }") << QByteArray("{\\rtf1 {\\uc3 \\u1055 a}b}") << "Пb";
  QTest::newRow("\\uc is kept per group") << QByteArray("{\\rtf1 {\\uc0 \\u1055}\\u1056?}") << "ПР";
  QTest::newRow("bad hex digit: no byte, the characters are text") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
  QTest::newRow("NUL bytes dropped") << QByteArray("{\\rtf1 a\0b\\'00c}", 16) << "abc";
  // Each nested table starts with an empty line in its cell, as Qt keeps a block before it;
  // those nested deeper than the layout takes are paragraphs of the cell around them.
  const QString nestedLines(rtf::kMaxLaidOutTableDepth, u'\n');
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

void TestRtfText::badInput() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, text);
  QCOMPARE(PlainText(rtf), text);
}

void TestRtfText::plainTextFallback_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("UTF-8") << QByteArray("Справка\nвторая строка") << "Справка\nвторая строка";
  QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFТекст") << "Текст";
  QTest::newRow("not UTF-8: Windows-1251") << QByteArray("\xd1\xef\xf0\xe0\xe2\xea\xe0") << "Справка";
  QTest::newRow("RTF markup not at the start is text") << QByteArray(" {\\rtf1 x}") << " {\\rtf1 x}";
  QTest::newRow("empty file") << QByteArray() << "";
}

void TestRtfText::plainTextFallback() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(PlainText(bytes), text);
}

// Letters are counted across the pieces of text a paragraph comes in; a place to break
// the line starts the count again.
void TestRtfText::unbrokenRun_data() {
  QTest::addColumn<QStringList>("pieces");
  QTest::addColumn<QStringList>("broken");

  const auto letters = [](int count) { return QString(count, u'a'); };
  const QString zwsp(QChar(0x200B));
  QTest::newRow("1000 letters untouched") << QStringList{letters(1000)} << QStringList{letters(1000)};
  QTest::newRow("1001 letters: one break")
      << QStringList{letters(1001)} << QStringList{letters(1000) + zwsp + letters(1)};
  QTest::newRow("2500 letters: a break after each 1000")
      << QStringList{letters(2500)} << QStringList{letters(1000) + zwsp + letters(1000) + zwsp + letters(500)};
  QTest::newRow("a run continues into the next piece")
      << QStringList{letters(600), letters(600)} << QStringList{letters(600), letters(400) + zwsp + letters(200)};
  QTest::newRow("a break due before a piece's first letter")
      << QStringList{letters(1000), letters(1), letters(1)}
      << QStringList{letters(1000), zwsp + letters(1), letters(1)};
  QTest::newRow("a space starts the count again")
      << QStringList{letters(600) + ' ' + letters(600)} << QStringList{letters(600) + ' ' + letters(600)};
  QTest::newRow("a space at the end of a piece starts the count again")
      << QStringList{letters(600) + '\t', letters(1000)} << QStringList{letters(600) + '\t', letters(1000)};
  QTest::newRow("a zero-width space of the file's own starts the count again")
      << QStringList{letters(600), zwsp + letters(1000)} << QStringList{letters(600), zwsp + letters(1000)};
}

void TestRtfText::unbrokenRun() {
  QFETCH(QStringList, pieces);
  QFETCH(QStringList, broken);
  rtf::UnbrokenRun run;
  QStringList result;
  for (const QString& piece : pieces) result << run.withBreaks(piece);
  QCOMPARE(result, broken);
}

QTEST_GUILESS_MAIN(TestRtfText)
#include "test_rtf_text.moc"
