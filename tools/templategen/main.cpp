// templategen: the ten templates of the ten-day report, from the Ziwu table, in each edition.
//   templategen OUTDIR [ENGLISH.qm...]
// Writes gan01.dat … gan10.dat into OUTDIR, then, with the English translations given,
// gan01.en.dat … gan10.en.dat. Runs at build time (QT_QPA_PLATFORM=offscreen): the fonts
// of the document need a QGuiApplication. Exit status 2 on wrong usage, when a
// translation cannot be loaded or a file cannot be written.
#include <QDir>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/whole_file.h"
#include "formats/rtf/rtf_writer.h"
#include "text/edition.h"
#include "ziwu/report_document.h"
#include "ziwu/ten_day_report.h"

namespace {

constexpr int kFailed = 2;

int Fail(const QString& message) {
  std::fprintf(stderr, "templategen: %s\n", message.toUtf8().constData());
  return kFailed;
}

// The ten templates in the edition chosen now, under its names.
bool WriteTemplates(const QDir& out, korvel::Edition edition, QString& failed) {
  for (korvel::Stem stem = 1; stem <= korvel::kStemCount; ++stem) {
    QTextDocument document;
    korvel::BuildReportDocument(stem, korvel::ZiwuFill::None, document);
    const QString path = out.filePath(korvel::ReportTemplateName(stem, edition));
    if (!korvel::tools::WriteWholeFile(path, korvel::rtf::WriteRtf(document))) {
      failed = path;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() < 2) return Fail(QStringLiteral("usage: templategen OUTDIR [ENGLISH.qm...]"));
  const QDir out(arguments[1]);
  QString failed;
  if (!WriteTemplates(out, korvel::Edition::Russian, failed))
    return Fail(QStringLiteral("cannot write %1").arg(failed));
  if (arguments.size() == 2) return 0;
  std::vector<std::unique_ptr<QTranslator>> translators;
  for (const QString& file : arguments.mid(2)) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) return Fail(QStringLiteral("cannot load the translation %1").arg(file));
    QCoreApplication::installTranslator(translator.get());
    translators.push_back(std::move(translator));
  }
  korvel::ChooseEdition(korvel::Edition::English);
  if (!WriteTemplates(out, korvel::Edition::English, failed))
    return Fail(QStringLiteral("cannot write %1").arg(failed));
  return 0;
}
