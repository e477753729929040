// Hostile files: the budget of what a document may build, nested tables bounded, and
// files that are not regular files or too large.
#include <QtGlobal>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "formats/rtf/limits.h"
#include "rtf_probes.h"

class TestRtfBounds : public QObject {
  Q_OBJECT

 private slots:
  void budget_data();
  void budget();
  void nestedTablesBounded();
  void nestedTablesLaidOutBounded_data();
  void nestedTablesLaidOutBounded();
  void loadFile();
  void damage_data();
  void damage();
  void corpusIsWhole();
};

// Hostile files, generated here: each is cut by the limit it runs into first, and what
// it builds stays within all of them.
void TestRtfBounds::budget_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<Cut>("cutBy");

  const QByteArray longWord(400'000, 'a');
  const QByteArray wordyParagraph = QByteArray("lorem ipsum ").repeated(100'000);  // 1.2 M characters

  QTest::newRow("a short file") << Rtf("short {\\b text}\\par second") << Cut{};
  QTest::newRow("200,000 short paragraphs")
      << Rtf(QByteArray("x\\par ").repeated(200'000)) << Cut{rtf::BudgetLimit::Paragraphs};
  QTest::newRow("a word of 400,000 letters") << Rtf(longWord) << Cut{};
  // Past its 32 letters a control word is text.
  QTest::newRow("a control word of 10 MB")
      << Rtf("\\" + QByteArray(10'000'000, 'a')) << Cut{rtf::BudgetLimit::Characters};
  QTest::newRow("3.6 M characters in three paragraphs")
      << Rtf((wordyParagraph + "\\par ").repeated(3)) << Cut{rtf::BudgetLimit::Characters};
  QTest::newRow("14 MB of cells in a row never closed")
      << Rtf("\\trowd\\cellx1000\\cellx2000\\intbl " + QByteArray("x\\cell ").repeated(2'000'000))
      << Cut{rtf::BudgetLimit::TableCells};
  QTest::newRow("200,000 small tables")
      << Rtf(QByteArray("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\pard\\par ").repeated(200'000))
      << Cut{rtf::BudgetLimit::TableCells};
  // Up to 50,000 paragraphs and, in their cells, close to 10,000 more blocks.
  QTest::newRow("tables of 10 cells between 60 empty paragraphs")
      << Rtf((RowOf(10) + "\\intbl " + QByteArray("a\\cell ").repeated(10) + "\\row\\pard" +
              QByteArray("\\par").repeated(60))
                 .repeated(3000))
      << Cut{rtf::BudgetLimit::Paragraphs};
  // The first cell ends the row's one paragraph, the other 199 are only defined.
  QTest::newRow("rows of 200 empty cells")
      << Rtf((RowOf(200) + "\\intbl\\cell\\row ").repeated(1000)) << Cut{rtf::BudgetLimit::TableCells};
  // Qt lays out and paints each run of a format of its own apart.
  QTest::newRow("60,000 paragraphs of runs in turns of bold and italic")
      << Rtf(QByteArray("{\\b a}{\\i b}{\\b c}{\\i d}{\\b e}\\par ").repeated(60'000))
      << Cut{rtf::BudgetLimit::TextRuns};
  QTest::newRow("a paragraph of 100,000 such runs with no space: its formats stop, its text goes on")
      << Rtf(QByteArray("{\\b a}{\\i b}").repeated(50'000)) << Cut{};
  QTest::newRow("plain text: 200,000 short lines")
      << QByteArray("x\n").repeated(200'000) << Cut{rtf::BudgetLimit::Paragraphs};
  QTest::newRow("plain text: a word of 400,000 letters") << longWord << Cut{};
  QTest::newRow("plain text: a word of 3 M letters") << QByteArray(3'000'000, 'a') << Cut{rtf::BudgetLimit::Characters};
  QTest::newRow("plain text: 3.6 M characters in three lines")
      << (wordyParagraph + "\n").repeated(3) << Cut{rtf::BudgetLimit::Characters};
}

void TestRtfBounds::budget() {
  QFETCH(QByteArray, bytes);
  QFETCH(Cut, cutBy);
  QTextDocument document;
  QCOMPARE(rtf::LoadBytes(bytes, document), cutBy);
  VerifyCutLine(document, cutBy);
  // The cut line is a paragraph beyond the budget.
  QCOMPARE_LE(document.characterCount(), rtf::kMaxCharacters + rtf::CutLine().size() + 2);
  // The blocks of table cells are charged as cells; the row being read when the budget
  // ran out still closes.
  const qint64 cells = TableCells(document.rootFrame());
  QCOMPARE_LE(cells, rtf::kMaxTableCells + rtf::kMaxCellsPerRow);
  QCOMPARE_LE(document.blockCount(), rtf::kMaxParagraphs + cells + 2);
  QCOMPARE_LE(LongestUnbrokenRun(document.toPlainText()), rtf::kMaxUnbrokenRun);
  qint64 runs = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    qint64 blockRuns = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) ++blockRuns;
    // The zero-width spaces of long runs of letters take their run's format.
    QCOMPARE_LE(blockRuns, rtf::kMaxRunsPerParagraph + 1);
    runs += blockRuns;
  }
  QCOMPARE_LE(runs, rtf::kMaxTextRuns + document.blockCount());
}

// A file that makes a nested table of every other paragraph gets a bounded number of
// them, of one cell each, as many as the nested cells laid out may be; the rest of its
// text stays, in the cell around.
void TestRtfBounds::nestedTablesBounded() {
  constexpr int kPairs = rtf::kMaxNestedTables + 100;
  QByteArray rtf = "{\\rtf1\\trowd\\cellx900 ";
  for (int i = 0; i < kPairs; ++i)
    rtf += "\\pard\\intbl\\itap2 x\\nestcell{\\*\\nesttableprops\\trowd\\cellx400\\nestrow}\\pard\\intbl y\\par";
  rtf += "\\pard\\intbl z\\cell\\row}";
  QTextDocument document;
  rtf::LoadBytes(rtf, document);
  const QTextTable* outer = FirstTable(document);
  QVERIFY(outer != nullptr);
  QCOMPARE(outer->rows(), 1);
  QCOMPARE(outer->columns(), 1);
  QCOMPARE(outer->childFrames().size(), std::min<qint64>(rtf::kMaxNestedTables, rtf::kMaxLaidOutNestedCells));
  QCOMPARE(document.toPlainText().count('x'), kPairs);
  QCOMPARE(document.toPlainText().count('y'), kPairs);
}

// Qt lays a nested table out anew for each pass over the table around it: tables nested
// deeper than a few levels, or beyond a few thousand nested cells, keep their text as
// paragraphs of the cell around them, so that every file lays out in a moment.
void TestRtfBounds::nestedTablesLaidOutBounded_data() {
  QTest::addColumn<NestedTables>("shape");
  QTest::addColumn<int>("cells");

  QTest::newRow("16 deep, 6 cells each, about 2.5 kB") << NestedTables{.depth = 16, .cells = 6} << 96;
  QTest::newRow("4 deep: laid out whole") << NestedTables{.depth = 4, .cells = 3, .rows = 2} << 90;
  QTest::newRow("3 deep, a table in every cell, 8420 cells")
      << NestedTables{.depth = 3, .cells = 5, .rows = 4, .inEveryCell = true} << 8420;
  QTest::newRow("5 deep, a table in every cell, 9330 cells")
      << NestedTables{.depth = 5, .cells = 6, .inEveryCell = true} << 9330;
}

void TestRtfBounds::nestedTablesLaidOutBounded() {
  QFETCH(NestedTables, shape);
  QFETCH(int, cells);
  const QByteArray rtf = NestedTablesRtf(shape);
  QTextDocument document;
  QCOMPARE(rtf::LoadBytes(rtf, document), Cut{});
  QCOMPARE(document.toPlainText().count('c'), cells);
  QCOMPARE(DeepestTable(document.rootFrame()), std::min(shape.depth, rtf::kMaxLaidOutTableDepth));
  qint64 nestedCells = 0;
  for (QTextFrame* outer : document.rootFrame()->childFrames())
    for (QTextFrame* nested : outer->childFrames()) nestedCells += TableCells(nested);
  QCOMPARE_LE(nestedCells, rtf::kMaxLaidOutNestedCells);
}

void TestRtfBounds::loadFile() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QTextDocument document;
  document.setPlainText("before");

  QCOMPARE(rtf::LoadFile(dir.filePath("missing.dat"), document).problem, FileProblem::CannotOpen);
  QCOMPARE(document.toPlainText(), QString("before"));

  QFile large(dir.filePath("large.dat"));
  QVERIFY(large.open(QIODevice::WriteOnly));
  QVERIFY(large.resize(rtf::kMaxFileSize + 1));  // sparse: costs no disk
  large.close();
  QCOMPARE(rtf::LoadFile(large.fileName(), document).problem, FileProblem::TooLarge);
  QCOMPARE(document.toPlainText(), QString("before"));

  // None of these is a regular file: opening must neither wait for a writer nor read
  // without end. Windows has no FIFOs, and a link to a device takes a right a user lacks;
  // its devices answer to their reserved names in every folder.
  QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
#ifdef Q_OS_WIN
  const char* notFiles[] = {"folder.dat", "NUL", "CON"};
#else
  QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.dat")).constData(), 0600), 0);
  QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.dat")));
  QVERIFY(QFile::link(dir.filePath("loop.dat"), dir.filePath("loop.dat")));
  const char* notFiles[] = {"folder.dat", "fifo.dat", "zero.dat", "loop.dat"};
#endif
  for (const char* name : notFiles)
    QVERIFY2(rtf::LoadFile(dir.filePath(name), document).problem == FileProblem::CannotOpen, name);
  QCOMPARE(document.toPlainText(), QString("before"));

  // In a folder and under a name in Cyrillic, with spaces.
  QVERIFY(QDir(dir.path()).mkdir("Файлы Ломерана"));
  const QString cyrillic = dir.filePath("Файлы Ломерана/Пять шу.dat");
  QVERIFY(QFile::copy(CorpusPath("pass/wordpad_cyrillic_hex.rtf"), cyrillic));
  const rtf::LoadResult rich = rtf::LoadFile(cyrillic, document);
  QCOMPARE(rich.problem, FileProblem::None);
  QVERIFY(rich.rtf);
  QVERIFY(document.toPlainText().startsWith("Пять шу-точек"));

  QFile plain(dir.filePath("plain.dat"));
  QVERIFY(plain.open(QIODevice::WriteOnly));
  plain.write("{\\b not RTF}");
  plain.close();
  const rtf::LoadResult text = rtf::LoadFile(plain.fileName(), document);
  QCOMPARE(text.problem, FileProblem::None);
  QVERIFY(!text.rtf);
  QCOMPARE(document.toPlainText(), QString("{\\b not RTF}"));
}

namespace {

rtf::LoadResult LoadFileOf(const QByteArray& bytes) {
  QTemporaryDir dir;
  QFile file(dir.filePath("data.dat"));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write a fixture");
  file.close();
  QTextDocument document;
  return rtf::LoadFile(file.fileName(), document);
}

QByteArray RandomBytes(int count) {
  QRandomGenerator random(7);
  QByteArray bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  return bytes;
}

}  // namespace

// What no writer of a help text leaves: RTF that ends inside a group, or bytes that read
// as no text. A cut by the budget is no damage, nor is text with a stray odd character.
void TestRtfBounds::damage_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("endsEarly");
  QTest::addColumn<bool>("garbled");

  const QByteArray whole = ReadCorpus("pass/libreoffice_help_text.rtf");
  QTest::newRow("a whole file") << whole << false << false;
  QTest::newRow("cut off mid-way") << whole.first(whole.size() / 2) << true << false;
  QTest::newRow("the last brace missing") << whole.first(whole.lastIndexOf('}')) << true << false;
  QTest::newRow("cut inside a skipped group of depth beyond 1000") << Nested(1001, "deep").first(1500) << true << false;
  QTest::newRow("a brace too many") << Rtf("a}") << false << false;
  QTest::newRow("cut by the budget, its groups still open")
      << Rtf("{" + QByteArray("x\\par ").repeated(60'000) + "}") << false << false;
  QTest::newRow("random bytes, read as Windows-1251") << RandomBytes(3000) << false << true;
  QByteArray noMarkup = RandomBytes(3000);
  noMarkup.removeIf([](char c) { return c == '{' || c == '}' || c == '\\'; });
  QTest::newRow("random bytes after {\\rtf") << "{\\rtf1 " + noMarkup + "}" << false << true;
  QTest::newRow("replacement characters") << Rtf(QByteArray("\\u65533?").repeated(40) + " ok") << false << true;
  QTest::newRow("one replacement character among words")
      << Rtf("Text of a paragraph, \\u65533? and more of it.") << false << false;
  QTest::newRow("plain UTF-8 text") << QStringLiteral("Пять шу-точек\n{не RTF}").toUtf8() << false << false;
  QTest::newRow("plain text with tabs and form feeds") << QByteArray("a\tb\fc\r\nd") << false << false;
}

void TestRtfBounds::damage() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, endsEarly);
  QFETCH(bool, garbled);
  const rtf::LoadResult loaded = LoadFileOf(bytes);
  QCOMPARE(loaded.problem, FileProblem::None);
  QCOMPARE(loaded.endsEarly, endsEarly);
  QCOMPARE(loaded.garbled, garbled);
}

// The word processors' files of the corpus all read as whole.
void TestRtfBounds::corpusIsWhole() {
  for (const QString& file : QDir(CorpusPath("pass")).entryList(QDir::Files, QDir::Name)) {
    const rtf::LoadResult loaded = LoadFileOf(ReadCorpus("pass/" + file));
    QVERIFY2(!loaded.endsEarly && !loaded.garbled, qPrintable(file));
  }
}

QTEST_GUILESS_MAIN(TestRtfBounds)
#include "test_rtf_bounds.moc"
