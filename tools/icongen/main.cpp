// icongen --font FILE --family NAME --sizes 16,24,… --svg-size N --out DIR TEXT
// writes DIR/NxN.png for every size, DIR/scalable.svg and DIR/lomeran.ico (every size up
// to 256 pixels), the icon of TEXT.

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <optional>

#include "common/font_files.h"
#include "common/whole_file.h"
#include "icongen/icon_drawing.h"
#include "icongen/icon_ico.h"
#include "icongen/icon_png.h"
#include "icongen/icon_svg.h"

using namespace korvel::icongen;

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "icongen: %s\n", qPrintable(message));
  return 1;
}

std::optional<QList<int>> ParseSizes(const QString& list) {
  QList<int> sizes;
  for (const QString& item : list.split(u',')) {
    bool ok = false;
    const int size = item.toInt(&ok);
    if (!ok || size < 16 || size > 1024) return std::nullopt;
    sizes << size;
  }
  return sizes;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Draws the program's icon at each size and as SVG."));
  parser.addHelpOption();
  const QCommandLineOption fontOption(QStringLiteral("font"), QStringLiteral("Font file."), QStringLiteral("file"));
  const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("Family to use from the font file."),
                                        QStringLiteral("name"));
  const QCommandLineOption sizesOption(QStringLiteral("sizes"), QStringLiteral("PNG sizes, comma-separated."),
                                       QStringLiteral("list"));
  const QCommandLineOption svgSizeOption(QStringLiteral("svg-size"), QStringLiteral("Size the SVG is laid out for."),
                                         QStringLiteral("pixels"));
  const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
  parser.addOptions({fontOption, familyOption, sizesOption, svgSizeOption, outOption});
  parser.addPositionalArgument(QStringLiteral("text"), QStringLiteral("The characters of the icon."));
  parser.process(app);

  const bool complete = parser.isSet(fontOption) && parser.isSet(familyOption) && parser.isSet(sizesOption) &&
                        parser.isSet(svgSizeOption) && parser.isSet(outOption);
  if (!complete || parser.positionalArguments().size() != 1) return Fail(parser.helpText());
  const QString text = parser.positionalArguments().constFirst();
  if (const QString error = korvel::tools::LoadFontFamily({parser.value(fontOption)}, parser.value(familyOption));
      !error.isEmpty())
    return Fail(error);
  const QFont font(parser.value(familyOption));
  const std::optional<QList<int>> sizes = ParseSizes(parser.value(sizesOption));
  const std::optional<QList<int>> svgSize = ParseSizes(parser.value(svgSizeOption));
  if (!sizes || !svgSize || svgSize->size() != 1) return Fail(QStringLiteral("sizes run from 16 to 1024 pixels"));

  const QDir out(parser.value(outOption));
  if (!out.mkpath(QStringLiteral("."))) return Fail(QStringLiteral("cannot create %1").arg(out.path()));
  QList<QImage> windowsSizes;
  for (const int size : *sizes) {
    const QImage icon = PaintIcon(DrawIcon(size, font, text));
    const QString path = out.filePath(QStringLiteral("%1x%1.png").arg(size));
    if (!icon.save(path, "PNG")) return Fail(QStringLiteral("cannot write ") + path);
    if (size <= 256) windowsSizes << icon;
  }
  const QString icoPath = out.filePath(QStringLiteral("lomeran.ico"));
  if (!korvel::tools::WriteWholeFile(icoPath, IconIco(windowsSizes)))
    return Fail(QStringLiteral("cannot write ") + icoPath);
  const QString svgPath = out.filePath(QStringLiteral("scalable.svg"));
  if (!korvel::tools::WriteWholeFile(svgPath, IconSvg(DrawIcon(svgSize->constFirst(), font, text))))
    return Fail(QStringLiteral("cannot write ") + svgPath);
  return 0;
}
