// picturegen --font FILE --family NAME --out DIR [--format bmp|png] TABLE.tsv
// writes DIR/NAME.bmp (or .png) for every row of the table.

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "picturegen/picture_kinds.h"
#include "picturegen/picture_table.h"

using namespace korvel::picturegen;

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "picturegen: %s\n", qPrintable(message));
  return 1;
}

// The family must come from the given file, not from whatever the system would substitute.
bool LoadFont(const QString& file, const QString& family) {
  const int id = QFontDatabase::addApplicationFont(file);
  return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Draws the pictures of a picture table."));
  parser.addHelpOption();
  const QCommandLineOption fontOption(QStringLiteral("font"), QStringLiteral("Font file."), QStringLiteral("file"));
  const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("Family to use from the font file."),
                                        QStringLiteral("name"));
  const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
  const QCommandLineOption formatOption(QStringLiteral("format"), QStringLiteral("Image format, bmp or png."),
                                        QStringLiteral("format"), QStringLiteral("bmp"));
  parser.addOptions({fontOption, familyOption, outOption, formatOption});
  parser.addPositionalArgument(QStringLiteral("table"), QStringLiteral("Picture table (.tsv)."));
  parser.process(app);

  const QString format = parser.value(formatOption);
  if (parser.positionalArguments().size() != 1 || !parser.isSet(fontOption) || !parser.isSet(familyOption) ||
      !parser.isSet(outOption) || (format != u"bmp" && format != u"png")) {
    return Fail(parser.helpText());
  }
  const QString family = parser.value(familyOption);
  if (!LoadFont(parser.value(fontOption), family)) {
    return Fail(QStringLiteral("%1 does not hold the family '%2'").arg(parser.value(fontOption), family));
  }
  const PictureTable table = ReadPictureTable(parser.positionalArguments().constFirst());
  if (!table.error.isEmpty()) {
    return Fail(table.error);
  }
  const QDir out(parser.value(outOption));
  if (!out.mkpath(QStringLiteral("."))) {
    return Fail(QStringLiteral("cannot create %1").arg(out.path()));
  }
  const QFont font(family);
  for (const PictureRow& row : table.rows) {
    const QString path = out.filePath(row.name + u'.' + format);
    if (!row.kind->draw(row.size, font, row.content).save(path, qPrintable(format))) {
      return Fail(QStringLiteral("cannot write %1").arg(path));
    }
  }
  return 0;
}
