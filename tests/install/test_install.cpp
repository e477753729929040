#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "app/readme_location.h"

// The build installed into a temporary prefix as `cmake --install` lays it out, run from
// a folder that is not the prefix, and checked as a desktop will read it.
class TestInstall : public QObject {
  Q_OBJECT

  struct Run {
    int status;
    QByteArray out;
    QByteArray err;
  };

  // Runs a program with the working folder elsewhere, so that nothing is found by chance
  // in the working directory.
  Run start(const QString& program, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere_.path());
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
  }

  // A tool of the desktop (a validator, the SVG renderer); the test needs it installed.
  Run runTool(const char* tool, const char* package, QStringList arguments) const {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (path.isEmpty()) return {-1, {}, QByteArray(tool) + " not found: install the Debian package " + package};
    return start(path, arguments);
  }

  QString installedPath(const QString& path) const { return QDir(prefix_.path()).filePath(path); }

  // The permission bits as the octal mode a package lists.
  static int mode(const QFileInfo& file) {
    constexpr std::array<std::pair<QFile::Permission, int>, 9> kBits{{
        {QFile::ReadOwner, 0400},
        {QFile::WriteOwner, 0200},
        {QFile::ExeOwner, 0100},
        {QFile::ReadGroup, 040},
        {QFile::WriteGroup, 020},
        {QFile::ExeGroup, 010},
        {QFile::ReadOther, 04},
        {QFile::WriteOther, 02},
        {QFile::ExeOther, 01},
    }};
    int mode = 0;
    for (const auto& [permission, bit] : kBits)
      if (file.permissions().testFlag(permission)) mode |= bit;
    return mode;
  }

  QTemporaryDir prefix_;
  QTemporaryDir elsewhere_;

 private slots:
  void initTestCase();
  void programFolderHoldsWhatTheBuildPutsBesideTheProgram();
  void commandIsARelativeLinkToTheProgram();
  void desktopFiles_data();
  void desktopFiles();
  void installedCopyAnswersAsTheBuildTree_data();
  void installedCopyAnswersAsTheBuildTree();
  void versionsAgree();
  void scalableIconShowsWhatTheLargestPngShows();
  void menuEntryValidates();
  void metadataValidatesWithTheInstalledFiles();
  void remarksLine_data();
  void remarksLine();
};

void TestInstall::initTestCase() {
  QVERIFY(prefix_.isValid() && elsewhere_.isValid());
  QProcess install;
  install.start(QStringLiteral(KORVEL_CMAKE),
                {"--install", QStringLiteral(KORVEL_BUILD_DIR), "--prefix", prefix_.path()});
  QVERIFY(install.waitForFinished(120000));
  QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
}

void TestInstall::programFolderHoldsWhatTheBuildPutsBesideTheProgram() {
  const QDir app(QStringLiteral(KORVEL_APP_DIR));
  const QDir program(installedPath("lib/lomeran"));
  QCOMPARE(program.entryList(QDir::Files), app.entryList(QDir::Files));
  for (const QFileInfo& file : program.entryInfoList(QDir::Files)) {
    // The modules and data files are read, never run; the programs have no extension.
    const bool data = file.fileName().contains(u'.');
    QCOMPARE(mode(file), data ? 0644 : 0755);
    if (!data) continue;
    QFile installed(file.filePath());
    QFile built(app.filePath(file.fileName()));
    QVERIFY(installed.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
    QVERIFY2(installed.readAll() == built.readAll(), qPrintable(file.fileName()));
  }
}

void TestInstall::commandIsARelativeLinkToTheProgram() {
  const QByteArray command = QFile::encodeName(installedPath("bin/lomeran"));
  std::array<char, PATH_MAX> target{};
  const ssize_t length = ::readlink(command.constData(), target.data(), target.size() - 1);
  // Relative, so that the prefix can move: staged for a package, then unpacked under /usr.
  QCOMPARE(QByteArray(target.data(), std::max<ssize_t>(length, 0)), QByteArray("../lib/lomeran/Korvel"));
}

void TestInstall::desktopFiles_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("pixels");  // 0 for a file that is not a PNG
  QTest::newRow("menu entry") << "share/applications/lomeran.desktop" << 0;
  QTest::newRow("software-centre metadata") << "share/metainfo/lomeran.metainfo.xml" << 0;
  QTest::newRow("README") << "share/doc/lomeran/README.md" << 0;
  QTest::newRow("a picture of the README") << "share/doc/lomeran/docs/snapshots/about.png" << 340;
  QTest::newRow("copyright") << "share/doc/lomeran/copyright" << 0;
  QTest::newRow("release history") << "share/doc/lomeran/changelog.Debian.gz" << 0;
  QTest::newRow("manual page") << "share/man/man1/lomeran.1.gz" << 0;
  QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/lomeran.svg" << 0;
  for (const int pixels : {16, 24, 32, 48, 64, 128, 256}) {
    const QString size = QStringLiteral("%1x%1").arg(pixels);
    QTest::newRow(qPrintable("icon " + size)) << "share/icons/hicolor/" + size + "/apps/lomeran.png" << pixels;
  }
}

void TestInstall::desktopFiles() {
  QFETCH(QString, path);
  QFETCH(int, pixels);
  const QFileInfo file(installedPath(path));
  QVERIFY2(file.isFile(), qPrintable(path));
  QCOMPARE(mode(file), 0644);
  if (pixels == 0) return;
  const QImage image(file.filePath());
  QCOMPARE(image.width(), pixels);
  if (path.contains(u"icons")) QCOMPARE(image.height(), pixels);
}

void TestInstall::installedCopyAnswersAsTheBuildTree_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("version") << QStringList{"--version"};
  QTest::newRow("data check of the files beside the program") << QStringList{"--check-data"};
  QTest::newRow("29 Feb 2004, 23:15 as JSON") << QStringList{"--json", "--at", "2004-02-29 23:15"};
  QTest::newRow("a year the program refuses") << QStringList{"--json", "--at", "2011-01-01 00:00"};
}

void TestInstall::installedCopyAnswersAsTheBuildTree() {
  QFETCH(QStringList, arguments);
  const Run installed = start(installedPath("bin/lomeran"), arguments);
  const Run built = start(QDir(QStringLiteral(KORVEL_APP_DIR)).filePath("Korvel"), arguments);
  QVERIFY2(installed.status >= 0, installed.err.constData());
  QCOMPARE(installed.status, built.status);
  QCOMPARE(installed.out, built.out);
  QCOMPARE(installed.err, built.err);
}

// One version for the program, its metadata and its package history, so that a release
// cannot bump one and forget another.
void TestInstall::versionsAgree() {
  const QString version = QStringLiteral(KORVEL_VERSION);
  QCOMPARE(start(installedPath("bin/lomeran"), {"--version"}).out, ("Ломеран " + version + u'\n').toUtf8());

  QFile metainfo(installedPath("share/metainfo/lomeran.metainfo.xml"));
  QVERIFY(metainfo.open(QIODevice::ReadOnly));
  const QRegularExpression newestRelease(QStringLiteral("<release version=\"([^\"]+)\""));
  QCOMPARE(newestRelease.match(QString::fromUtf8(metainfo.readAll())).captured(1), version);

  const Run changelog = start(QStringLiteral("gzip"), {"-dc", installedPath("share/doc/lomeran/changelog.Debian.gz")});
  QCOMPARE(changelog.status, 0);
  const QRegularExpression newestEntry(QStringLiteral("^lomeran \\(([^-)]+)-\\d+\\)"));
  QCOMPARE(newestEntry.match(QString::fromUtf8(changelog.out)).captured(1), version);
}

// The SVG is written from the same drawing the PNGs are painted from; drawn by librsvg,
// which desktops use, it must show the largest PNG's picture, or its paths are wrong.
void TestInstall::scalableIconShowsWhatTheLargestPngShows() {
  const QString svg = installedPath("share/icons/hicolor/scalable/apps/lomeran.svg");
  QFile svgFile(svg);
  QVERIFY(svgFile.open(QIODevice::ReadOnly));
  QVERIFY2(!svgFile.readAll().contains("<text"), "the characters are outlines, not text needing a font");

  const QString drawn = QDir(elsewhere_.path()).filePath("scalable.png");
  const Run render = runTool("rsvg-convert", "librsvg2-bin", {"-w", "256", "-h", "256", "-o", drawn, svg});
  QVERIFY2(render.status == 0, render.err.constData());
  const QImage fromSvg = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
  const QImage fromPng =
      QImage(installedPath("share/icons/hicolor/256x256/apps/lomeran.png")).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(fromSvg.size(), fromPng.size());
  // Antialiasing differs along a few edges, nowhere else: a handful of pixels, where a
  // misplaced control point of a curve changes a hundred.
  qint64 differing = 0;
  for (int y = 0; y < fromPng.height(); ++y)
    for (int x = 0; x < fromPng.width(); ++x) {
      const QRgb a = fromSvg.pixel(x, y);
      const QRgb b = fromPng.pixel(x, y);
      const int distance = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
      if (distance > 32) ++differing;
    }
  QVERIFY2(differing < fromPng.width() * fromPng.height() / 1000, qPrintable(QString::number(differing)));
}

void TestInstall::menuEntryValidates() {
  const Run run =
      runTool("desktop-file-validate", "desktop-file-utils", {installedPath("share/applications/lomeran.desktop")});
  QVERIFY2(run.status == 0 && run.out.isEmpty(), (run.out + run.err).constData());
}

// validate-tree also checks that the metadata's desktop entry and icon are installed.
// The one warning, that the id is not a reverse domain name, is expected: the project
// owns no domain (see the README).
void TestInstall::metadataValidatesWithTheInstalledFiles() {
  const Run run =
      runTool("appstreamcli", "appstream",
              {"validate-tree", "--no-net", "--override", "cid-desktopapp-is-not-rdns=info", prefix_.path()});
  QVERIFY2(run.status == 0, (run.out + run.err).constData());
}

void TestInstall::remarksLine_data() {
  QTest::addColumn<QString>("readme");   // where a README lies, or empty for none
  QTest::addColumn<QString>("program");  // the program's folder
  QTest::addColumn<QString>("home");     // the home folder
  QTest::addColumn<QString>("shown");    // how the line names the README
  QTest::addColumn<bool>("linked");      // whether the about box links to that README
  QTest::newRow("installed under a prefix") << "usr/share/doc/lomeran/README.md"
                                            << "usr/lib/lomeran"
                                            << "home"
                                            << "%1/usr/share/doc/lomeran/README.md" << true;
  QTest::newRow("installed in the home folder: from ~") << "home/.local/share/doc/lomeran/README.md"
                                                        << "home/.local/lib/lomeran"
                                                        << "home"
                                                        << "~/.local/share/doc/lomeran/README.md" << true;
  QTest::newRow("beside the program, as the Windows folder has it") << "Ломеран/README.md"
                                                                    << "Ломеран"
                                                                    << "home"
                                                                    << "README" << true;
  QTest::newRow("build tree, no documentation folder") << ""
                                                       << "build/app"
                                                       << "home"
                                                       << "README" << false;
  QTest::newRow("only another program's README") << "usr/share/doc/other/README.md"
                                                 << "usr/lib/lomeran"
                                                 << "home"
                                                 << "README" << false;
}

void TestInstall::remarksLine() {
  QFETCH(QString, readme);
  QFETCH(QString, program);
  QFETCH(QString, home);
  QFETCH(QString, shown);
  QFETCH(bool, linked);
  QTemporaryDir root;
  const QDir folder(root.path());
  QVERIFY(folder.mkpath(program) && folder.mkpath(home));
  if (!readme.isEmpty()) {
    QVERIFY(folder.mkpath(QFileInfo(readme).path()));
    QFile file(folder.filePath(readme));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(folder.filePath(home)));
  const QString line = korvel::RemarksLine(folder.filePath(program));
  const QString link = korvel::RemarksLink(folder.filePath(program));
  qputenv("HOME", savedHome);
  shown.replace(QStringLiteral("%1"), root.path());
  QCOMPARE(line, "замечания — в файле " + shown);
  const QString opened = QUrl::fromLocalFile(folder.filePath(readme)).toString(QUrl::FullyEncoded);
  QCOMPARE(link, linked ? QStringLiteral("замечания — в файле <a href=\"%1\">%2</a>").arg(opened, shown.toHtmlEscaped())
                        : QStringLiteral("замечания — в файле ") + shown);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
