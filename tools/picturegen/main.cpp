// picturegen --font FILE --family NAME --label-font FILE… --label-family NAME
//            [--regions FILE --locations FILE [--words FILE]] --out DIR [--format bmp|png]
//            [--double-size [--rc FILE]] TABLE.tsv
// writes DIR/NAME.bmp (or .png) for every row of the table. The BMP files, which the
// modules store, are palette bitmaps of 4 or 8 bits; the PNG files keep every colour drawn.
// With --double-size, each picture is drawn again at twice its size into DIR/NAME.2X.png:
// beside BMP files a palette PNG, the module's copy for denser screens, with --rc FILE
// the .rc lines that put the copies into the module; beside PNG files, every colour drawn.
// With --words, the location pictures are drawn in the language of that table of words,
// for the copies an edition in that language shows.

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <utility>

#include "common/font_files.h"
#include "common/whole_file.h"
#include "files/double_size_name.h"
#include "picturegen/atlas.h"
#include "picturegen/double_size_rc.h"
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

// Qt's PNG quality 0 is zlib's strongest compression.
constexpr int kSmallestPng = 0;

// A module's copy takes a palette as its bitmap does, and is compressed as far as zlib
// goes; a drawing for the tests keeps every colour.
bool SaveCopy(const QImage& image, const QString& path, const QString& format) {
  if (format != u"bmp") return image.save(path, "PNG");
  return ToPalette(image).save(path, "PNG", kSmallestPng);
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
  const QCommandLineOption wordsOption(
      QStringLiteral("words"),
      QStringLiteral("The captions and notes of the region drawings in another language (.tsv)."),
      QStringLiteral("file"));
  const QCommandLineOption doubleSizeOption(QStringLiteral("double-size"),
                                            QStringLiteral("Also draw each picture at twice its size."));
  const QCommandLineOption rcOption(QStringLiteral("rc"),
                                    QStringLiteral("With --double-size: the .rc lines of the copies, written here."),
                                    QStringLiteral("file"));
  parser.addOptions({fontOption, familyOption, labelFontOption, labelFamilyOption, regionsOption, locationsOption,
                     wordsOption, outOption, formatOption, doubleSizeOption, rcOption});
  parser.addPositionalArgument(QStringLiteral("table"), QStringLiteral("Picture table (.tsv)."));
  parser.process(app);

  const QString format = parser.value(formatOption);
  const bool required = parser.isSet(fontOption) && parser.isSet(familyOption) && parser.isSet(labelFontOption) &&
                        parser.isSet(labelFamilyOption) && parser.isSet(outOption);
  if (parser.positionalArguments().size() != 1 || !required || (format != u"bmp" && format != u"png") ||
      parser.isSet(regionsOption) != parser.isSet(locationsOption) ||
      (parser.isSet(wordsOption) && !parser.isSet(regionsOption)) ||
      (parser.isSet(rcOption) && !parser.isSet(doubleSizeOption))) {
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
                                        parser.value(wordsOption), QFont(parser.value(labelFamilyOption)), atlas);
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
  const bool doubleSize = parser.isSet(doubleSizeOption);
  for (const PictureRow& row : table.rows) {
    const QImage image = row.kind->draw(row.size, 1, sources, row.content);
    if (image.isNull()) {
      return Fail(QStringLiteral("%1: cannot draw '%2' as a picture of this kind").arg(row.name, row.content));
    }
    const QString path = out.filePath(row.name + u'.' + format);
    if (!Save(image, path, format)) {
      return Fail(QStringLiteral("cannot write %1").arg(path));
    }
    if (!doubleSize) continue;
    const QString copyPath = out.filePath(DoubleSizeFileName(row.name));
    if (!SaveCopy(row.kind->draw(row.size, korvel::kDoubleSizeScale, sources, row.content), copyPath, format)) {
      return Fail(QStringLiteral("cannot write %1").arg(copyPath));
    }
  }
  if (parser.isSet(rcOption)) {
    const QString tableName = QFileInfo(parser.positionalArguments().constFirst()).fileName();
    if (!korvel::tools::WriteWholeFile(parser.value(rcOption), DoubleSizeRc(table, tableName))) {
      return Fail(QStringLiteral("cannot write %1").arg(parser.value(rcOption)));
    }
  }
  return 0;
}
