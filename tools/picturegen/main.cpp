// picturegen --font FILE --family NAME --label-font FILE… --label-family NAME
//            [--regions FILE --locations FILE] --out DIR [--format bmp|png] TABLE.tsv
// writes DIR/NAME.bmp (or .png) for every row of the table. The BMP files, which the
// modules store, are palette bitmaps of 4 or 8 bits; the PNG files keep every colour drawn.

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>

#include "common/font_files.h"
#include "common/whole_file.h"
#include "picturegen/atlas.h"
#include "picturegen/palette.h"
#include "picturegen/palette_bmp.h"
#include "picturegen/picture_kinds.h"
#include "picturegen/picture_sources.h"
#include "picturegen/picture_table.h"

using namespace korvel::picturegen;

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "picturegen: %s\n", qPrintable(message));
  return 1;
}

bool Save(const QImage& image, const QString& path, const QString& format) {
  if (format != u"bmp") return image.save(path, qPrintable(format));
  return korvel::tools::WriteWholeFile(path, PaletteBmp(ToPalette(image)));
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
  const QCommandLineOption labelFontOption(QStringLiteral("label-font"),
                                           QStringLiteral("Font file of the labels, repeated for each style."),
                                           QStringLiteral("file"));
  const QCommandLineOption labelFamilyOption(QStringLiteral("label-family"),
                                             QStringLiteral("Family to use from the label font files."),
                                             QStringLiteral("name"));
  const QCommandLineOption regionsOption(QStringLiteral("regions"), QStringLiteral("Region drawings of the limbs."),
                                         QStringLiteral("file"));
  const QCommandLineOption locationsOption(QStringLiteral("locations"),
                                           QStringLiteral("Where each point lies on the regions (.tsv)."),
                                           QStringLiteral("file"));
  parser.addOptions({fontOption, familyOption, labelFontOption, labelFamilyOption, regionsOption, locationsOption,
                     outOption, formatOption});
  parser.addPositionalArgument(QStringLiteral("table"), QStringLiteral("Picture table (.tsv)."));
  parser.process(app);

  const QString format = parser.value(formatOption);
  const bool required = parser.isSet(fontOption) && parser.isSet(familyOption) && parser.isSet(labelFontOption) &&
                        parser.isSet(labelFamilyOption) && parser.isSet(outOption);
  if (parser.positionalArguments().size() != 1 || !required || (format != u"bmp" && format != u"png") ||
      parser.isSet(regionsOption) != parser.isSet(locationsOption)) {
    return Fail(parser.helpText());
  }
  for (const auto& [files, family] : {std::pair(parser.values(fontOption), parser.value(familyOption)),
                                      std::pair(parser.values(labelFontOption), parser.value(labelFamilyOption))}) {
    if (const QString error = korvel::tools::LoadFontFamily(files, family); !error.isEmpty()) {
      return Fail(error);
    }
  }
  Atlas atlas;
  if (parser.isSet(regionsOption)) {
    if (const QString error = ReadAtlas(parser.value(regionsOption), parser.value(locationsOption),
                                        QFont(parser.value(labelFamilyOption)), atlas);
        !error.isEmpty()) {
      return Fail(error);
    }
  }
  const PictureTable table = ReadPictureTable(parser.positionalArguments().constFirst());
  if (!table.error.isEmpty()) {
    return Fail(table.error);
  }
  const QDir out(parser.value(outOption));
  if (!out.mkpath(QStringLiteral("."))) {
    return Fail(QStringLiteral("cannot create %1").arg(out.path()));
  }
  const PictureSources sources{QFont(parser.value(familyOption)), QFont(parser.value(labelFamilyOption)),
                               parser.isSet(regionsOption) ? &atlas : nullptr};
  for (const PictureRow& row : table.rows) {
    const QImage image = row.kind->draw(row.size, sources, row.content);
    if (image.isNull()) {
      return Fail(QStringLiteral("%1: cannot draw '%2' as a picture of this kind").arg(row.name, row.content));
    }
    const QString path = out.filePath(row.name + u'.' + format);
    if (!Save(image, path, format)) {
      return Fail(QStringLiteral("cannot write %1").arg(path));
    }
  }
  return 0;
}
