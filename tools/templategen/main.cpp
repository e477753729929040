// templategen: the ten templates of the ten-day report, from the Ziwu table, in each edition.
//   templategen OUTDIR
// Writes gan01.dat … gan10.dat into OUTDIR, then, with the program's English texts,
// gan01.en.dat … gan10.en.dat. Runs at build time (QT_QPA_PLATFORM=offscreen): the fonts
// of the document need a QGuiApplication. Exit status 2 on wrong usage, when the English
// texts cannot be loaded or a file cannot be written.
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

// The program's English texts, as the program carries them (:/translations/en/*.qm).
bool InstallEnglishTranslations(std::vector<std::unique_ptr<QTranslator>>& translators) {
  const QDir folder(QStringLiteral(":/translations/en"));
  for (const QString& name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(folder.filePath(name)) || !QCoreApplication::installTranslator(translator.get()))
      return false;
    translators.push_back(std::move(translator));
  }
  return !translators.empty();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 2) return Fail(QStringLiteral("usage: templategen OUTDIR"));
  const QDir out(arguments[1]);
  QString failed;
  if (!WriteTemplates(out, korvel::Edition::Russian, failed))
    return Fail(QStringLiteral("cannot write %1").arg(failed));
  std::vector<std::unique_ptr<QTranslator>> translators;
  if (!InstallEnglishTranslations(translators))
    return Fail(QStringLiteral("the English translations cannot be loaded"));
  korvel::ChooseEdition(korvel::Edition::English);
  if (!WriteTemplates(out, korvel::Edition::English, failed))
    return Fail(QStringLiteral("cannot write %1").arg(failed));
  return 0;
}
