#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

// picturegen drawing the one location picture B_K from a region drawing and a location
// table written into a fresh folder.
Run DrawLocation(const QByteArray& regions, const QByteArray& locations) {
  const QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out"));
  if (!Write(dir.filePath(QStringLiteral("regions.txt")), regions) ||
      !Write(dir.filePath(QStringLiteral("locations.tsv")), locations) ||
      !Write(dir.filePath(QStringLiteral("table.tsv")), "B_K\t180x216\tlocation\tK\n"))
    return {};
  const QString labelFonts = QStringLiteral(KORVEL_LABEL_FONT_DIR);
  QProcess tool;
  tool.setWorkingDirectory(dir.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral(PICTUREGEN),
             {QStringLiteral("--font"), QStringLiteral(KORVEL_CJK_FONT), QStringLiteral("--family"),
              QStringLiteral("AR PL UKai CN"), QStringLiteral("--label-font"), labelFonts + "/DejaVuSans.ttf",
              QStringLiteral("--label-font"), labelFonts + "/DejaVuSans-Bold.ttf", QStringLiteral("--label-family"),
              QStringLiteral("DejaVu Sans"), QStringLiteral("--regions"), QStringLiteral("regions.txt"),
              QStringLiteral("--locations"), QStringLiteral("locations.tsv"), QStringLiteral("--out"), out,
              QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("table.tsv")});
  if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit) return {};
  return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()),
          QFile::exists(QDir(out).filePath(QStringLiteral("B_K.png")))};
}

// A square of skin with the note "нота" at 40,100 and whatever else a case adds.
QByteArray Region(const QByteArray& extraNote = {}) {
  return "region r тест\nskin polygon 10,10 170,10 170,190 10,190\nnote text 40,100 нота\n" + extraNote;
}

// Point K at X,Y with the code "X.1" written on the given side.
QByteArray Location(const char* at, const char* side) { return QByteArray("K\tr\t") + at + "\tX.1\t" + side + '\n'; }

}  // namespace

// What the location pictures may not do: hide one text under another or under the mark.
class TestPicturegen : public QObject {
  Q_OBJECT

 private slots:
  void legibleLayout_data();
  void legibleLayout();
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

QTEST_GUILESS_MAIN(TestPicturegen)
#include "test_picturegen.moc"
