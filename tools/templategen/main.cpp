// templategen: the ten templates of the ten-day report, from the Ziwu table.
//   templategen OUTDIR
// Writes gan01.dat … gan10.dat into OUTDIR. Runs at build time (QT_QPA_PLATFORM=offscreen):
// the fonts of the document need a QGuiApplication. Exit status 2 on wrong usage or
// when a file cannot be written.
#include <QDir>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

#include "common/whole_file.h"
#include "formats/rtf/rtf_writer.h"
#include "ziwu/report_document.h"
#include "ziwu/ten_day_report.h"

namespace {

constexpr int kFailed = 2;

int Fail(const QString& message) {
  std::fprintf(stderr, "templategen: %s\n", message.toUtf8().constData());
  return kFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 2) return Fail(QStringLiteral("usage: templategen OUTDIR"));
  const QDir out(arguments[1]);
  for (korvel::Stem stem = 1; stem <= korvel::kStemCount; ++stem) {
    QTextDocument document;
    korvel::BuildReportDocument(stem, korvel::ZiwuFill::None, document);
    const QString path = out.filePath(korvel::ReportTemplateName(stem));
    if (!korvel::tools::WriteWholeFile(path, korvel::rtf::WriteRtf(document)))
      return Fail(QStringLiteral("cannot write %1").arg(path));
  }
  return 0;
}
