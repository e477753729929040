#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "support/contrast.h"

namespace {

struct Run {
  int exitCode = -1;
  QString errors;
  bool wroteOutput = false;
};

bool Write(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// picturegen on the table `table.tsv` in `dir`, with the build's fonts, the region
// drawings and locations in `dir`, writing into `dir`/out; its exit code and errors.
Run Picturegen(const QTemporaryDir& dir, const QStringList& arguments) {
  const QString labelFonts = QStringLiteral(KORVEL_LABEL_FONT_DIR);
  QProcess tool;
  tool.setWorkingDirectory(dir.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tool.setProcessEnvironment(environment);
  tool.start(
      QStringLiteral(PICTUREGEN),
      QStringList{QStringLiteral("--font"), QStringLiteral(KORVEL_CJK_FONT), QStringLiteral("--family"),
                  QStringLiteral("AR PL UKai CN"), QStringLiteral("--label-font"), labelFonts + "/DejaVuSans.ttf",
                  QStringLiteral("--label-font"), labelFonts + "/DejaVuSans-Bold.ttf", QStringLiteral("--label-family"),
                  QStringLiteral("DejaVu Sans"), QStringLiteral("--regions"), QStringLiteral("regions.txt"),
                  QStringLiteral("--locations"), QStringLiteral("locations.tsv"), QStringLiteral("--out"),
                  dir.filePath(QStringLiteral("out"))} +
          arguments + QStringList{QStringLiteral("table.tsv")});
  if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit) return {};
  return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()), false};
}

// picturegen drawing the one location picture B_K from a region drawing and a location
// table written into a fresh folder.
Run DrawLocation(const QByteArray& regions, const QByteArray& locations) {
  const QTemporaryDir dir;
  if (!Write(dir.filePath(QStringLiteral("regions.txt")), regions) ||
      !Write(dir.filePath(QStringLiteral("locations.tsv")), locations) ||
      !Write(dir.filePath(QStringLiteral("table.tsv")), "B_K\t180x216\tlocation\tK\n"))
    return {};
  Run run = Picturegen(dir, {QStringLiteral("--format"), QStringLiteral("png")});
  run.wroteOutput = QFile::exists(dir.filePath(QStringLiteral("out/B_K.png")));
  return run;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A square of skin with the note "нота" at 40,100 and whatever else a case adds.
QByteArray Region(const QByteArray& extraNote = {}) {
  return "region r тест\nskin polygon 10,10 170,10 170,190 10,190\nnote text 40,100 нота\n" + extraNote;
}

// The darkest colour drawn within `box` of `image`: the core of any words there.
QColor DarkestIn(const QImage& image, const QRect& box) {
  QColor darkest(Qt::white);
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qGray(image.pixel(x, y)) < qGray(darkest.rgb())) darkest = image.pixelColor(x, y);
  return darkest;
}

// Point K at X,Y with the code "X.1" written on the given side.
QByteArray Location(const char* at, const char* side) { return QByteArray("K\tr\t") + at + "\tX.1\t" + side + '\n'; }

}  // namespace

// What the location pictures may not do: hide one text under another or under the mark;
// and what the modules are given of every picture: the picture, and a copy of twice its size.
class TestPicturegen : public QObject {
  Q_OBJECT

 private slots:
  void legibleLayout_data();
  void legibleLayout();
  void doubleSizeCopies();
  void wordsReadOnWhite();
  void otherLanguage_data();
  void otherLanguage();
};

void TestPicturegen::legibleLayout_data() {
  QTest::addColumn<QByteArray>("regions");
  QTest::addColumn<QByteArray>("locations");
  QTest::addColumn<QString>("clash");  // what stderr must say; empty: the picture is drawn

  QTest::newRow("label and note apart: drawn") << Region() << Location("120,60", "e") << QString();
  QTest::newRow("label on the same line as a note, clear of it: drawn")
      << Region() << Location("90,100", "w") << QString();
  QTest::newRow("label over a note") << Region() << Location("70,100", "w")
                                     << QStringLiteral("K on r: the label «X.1» overlaps the note «нота»");
  QTest::newRow("label pushed back onto its mark at the edge")
      << Region() << Location("172,60", "e") << QStringLiteral("K on r: the label «X.1» overlaps the point's mark");
  QTest::newRow("mark over a note") << Region() << Location("45,100", "n")
                                    << QStringLiteral("K on r: the point's mark overlaps the note «нота»");
  QTest::newRow("two notes over each other") << Region("note text 50,102 вторая\n") << Location("120,60", "e")
                                             << QStringLiteral("K on r: the note «нота» overlaps the note «вторая»");
  QTest::newRow("note over the caption") << Region("note text 90,209 низ\n") << Location("120,60", "e")
                                         << QStringLiteral("K on r: the note «низ» overlaps the caption «тест»");
  QTest::newRow("note in the caption band, clear of the caption")
      << Region("note text 20,206 низ\n") << Location("120,60", "e")
      << QStringLiteral("K on r: the note «низ» runs into the caption band");
}

// A clash stops the tool before it draws anything, naming the point, its region and what
// covers what, so the build fails with a message that says which placement to change.
void TestPicturegen::legibleLayout() {
  QFETCH(QByteArray, regions);
  QFETCH(QByteArray, locations);
  QFETCH(QString, clash);
  const Run run = DrawLocation(regions, locations);
  QCOMPARE(run.exitCode, clash.isEmpty() ? 0 : 1);
  QCOMPARE(run.wroteOutput, clash.isEmpty());
  if (!clash.isEmpty()) QVERIFY2(run.errors.contains(clash), qPrintable(run.errors));
}

// The copies come beside the pictures, which stay byte for byte as drawn without them,
// and the .rc lines put each copy into the module as PNG data under its derived name.
void TestPicturegen::doubleSizeCopies() {
  const QTemporaryDir dir;
  QVERIFY(Write(dir.filePath(QStringLiteral("regions.txt")), Region()));
  QVERIFY(Write(dir.filePath(QStringLiteral("locations.tsv")), Location("120,60", "e")));
  QVERIFY(Write(dir.filePath(QStringLiteral("table.tsv")),
                "W_K\t64x24\ttext\t足临泣\nT_K\t24x24\ttrigram\t101\nB_K\t180x216\tlocation\tK\n"));
  const QDir out(dir.filePath(QStringLiteral("out")));
  QCOMPARE(Picturegen(dir, {}).exitCode, 0);
  QHash<QString, QByteArray> alone;
  for (const char* name : {"W_K", "T_K", "B_K"})
    alone.insert(name, Read(out.filePath(QString::fromLatin1(name) + ".bmp")));

  const QString rc = dir.filePath(QStringLiteral("copies.rc"));
  const Run run = Picturegen(dir, {QStringLiteral("--double-size"), QStringLiteral("--rc"), rc});
  QCOMPARE(run.exitCode, 0);
  for (const auto& [name, size] :
       {std::pair("W_K", QSize(64, 24)), std::pair("T_K", QSize(24, 24)), std::pair("B_K", QSize(180, 216))}) {
    const QString picture = QString::fromLatin1(name);
    QVERIFY2(Read(out.filePath(picture + ".bmp")) == alone.value(picture), name);
    const QImage copy(out.filePath(picture + ".2X.png"));
    QCOMPARE(copy.size(), size * 2);
    QCOMPARE(copy.format(), QImage::Format_Indexed8);
  }
  QCOMPARE(
      QString::fromUtf8(Read(rc)).split(u'\n', Qt::SkipEmptyParts).mid(1),
      QStringList({"W_K.2X RCDATA \"W_K.2X.png\"", "T_K.2X RCDATA \"T_K.2X.png\"", "B_K.2X RCDATA \"B_K.2X.png\""}));
}

// The grey words of a location picture, a note beside the limb and the caption, read on
// their white at 4.5 : 1 or better, measured from the pixels of both sizes, as a reader
// of small anti-aliased text sees them.
void TestPicturegen::wordsReadOnWhite() {
  const QTemporaryDir dir;
  QVERIFY(Write(dir.filePath(QStringLiteral("regions.txt")),
                "region r правая стопа, тыл\nskin polygon 110,10 170,10 170,190 110,190\n"
                "note text 40,100 наруж.\n"));
  QVERIFY(Write(dir.filePath(QStringLiteral("locations.tsv")), Location("140,60", "w")));
  QVERIFY(Write(dir.filePath(QStringLiteral("table.tsv")), "B_K\t180x216\tlocation\tK\n"));
  QCOMPARE(
      Picturegen(dir, {QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--double-size")}).exitCode,
      0);
  const QDir out(dir.filePath(QStringLiteral("out")));
  for (const auto& [file, scale] : {std::pair("B_K.png", 1), std::pair("B_K.2X.png", 2)}) {
    const QImage image(out.filePath(QString::fromLatin1(file)));
    QCOMPARE(image.size(), QSize(180, 216) * scale);
    // The note on white left of the limb, and the caption band along the foot.
    for (const QRect& words : {QRect(10, 90, 60, 20), QRect(1, 202, 178, 13)}) {
      const QRect box(words.topLeft() * scale, words.size() * scale);
      const QColor ink = DarkestIn(image, box);
      QVERIFY2(ink != QColor(Qt::white), file);
      const double ratio = korvel::testing::ContrastRatio(ink, Qt::white);
      QVERIFY2(ratio >= korvel::testing::kLeastTextContrast,
               qPrintable(QStringLiteral("%1: %2 on white, %3 : 1").arg(file, ink.name()).arg(ratio, 0, 'f', 2)));
    }
  }
}

void TestPicturegen::otherLanguage_data() {
  QTest::addColumn<QByteArray>("words");
  QTest::addColumn<QByteArray>("location");
  QTest::addColumn<QString>("error");  // what stderr must say; empty: the picture is drawn

  const QByteArray both = "# the caption and the note\nword\tтест\ttest\nword\tнота\tnote\n";
  QTest::newRow("every word translated: drawn") << both << QByteArray("K\tr\t120,60\tE.36\te\n") << QString();
  QTest::newRow("a note untranslated") << QByteArray("word\tтест\ttest\n") << QByteArray("K\tr\t120,60\tE.36\te\n")
                                       << QStringLiteral("region r: no translation of 'нота'");
  QTest::newRow("a code of no standard point")
      << both << QByteArray("K\tr\t120,60\tX.1\te\n") << QStringLiteral("K: no standard point is coded X.1");
  // "ST36" is wider than "E.36": at the edge it would be pushed back onto its mark.
  QTest::newRow("a code with no room on its side")
      << both << QByteArray("K\tr\t139,60\tE.36\te\n")
      << QStringLiteral("K on r: the label «ST36» overlaps the point's mark");
  QTest::newRow("the same, moved to another side: drawn") << both + "side\tK\tw\n"
                                                          << QByteArray("K\tr\t139,60\tE.36\te\n") << QString();
  QTest::newRow("a line of neither kind")
      << both + "sides\tK\tw\n"
      << QByteArray("K\tr\t120,60\tE.36\te\n") << QStringLiteral("words.tsv:4: expected 'word' and two texts");
}

// With a table of words, the location pictures are drawn in its language, with the WHO
// codes; a text or a code it cannot put into that language stops the tool, as a clash does.
void TestPicturegen::otherLanguage() {
  QFETCH(QByteArray, words);
  QFETCH(QByteArray, location);
  QFETCH(QString, error);
  const QTemporaryDir dir;
  QVERIFY(Write(dir.filePath(QStringLiteral("regions.txt")), Region()));
  QVERIFY(Write(dir.filePath(QStringLiteral("locations.tsv")), location));
  QVERIFY(Write(dir.filePath(QStringLiteral("words.tsv")), words));
  QVERIFY(Write(dir.filePath(QStringLiteral("table.tsv")), "B_K\t180x216\tlocation\tK\n"));
  const QString drawn = dir.filePath(QStringLiteral("out/B_K.png"));
  if (location.contains("E.36")) {
    QCOMPARE(Picturegen(dir, {QStringLiteral("--format"), QStringLiteral("png")}).exitCode, 0);
    QVERIFY(QFile::rename(drawn, dir.filePath(QStringLiteral("russian.png"))));
  }
  const Run run =
      Picturegen(dir, {QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--words"), "words.tsv"});
  QCOMPARE(run.exitCode, error.isEmpty() ? 0 : 1);
  QCOMPARE(QFile::exists(drawn), error.isEmpty());
  if (!error.isEmpty()) {
    QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    return;
  }
  QVERIFY(QImage(drawn) != QImage(dir.filePath(QStringLiteral("russian.png"))));
}

QTEST_GUILESS_MAIN(TestPicturegen)
#include "test_picturegen.moc"
