#include "output/saved_document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>
#include <array>

#include "files/user_error.h"
#include "formats/rtf/rtf_writer.h"
#include "output/html_document.h"
#include "output/page_printer.h"

namespace korvel {
namespace {

struct Extension {
  SavedFormat format;
  const char* suffix;
};
constexpr std::array<Extension, 6> kExtensions{{
    {SavedFormat::Pdf, "pdf"},
    {SavedFormat::Rtf, "rtf"},
    {SavedFormat::Html, "html"},
    {SavedFormat::Html, "htm"},
    {SavedFormat::Ics, "ics"},
    {SavedFormat::Csv, "csv"},
}};

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw UserError(WriteFailureMessage(path, reason));
}

}  // namespace

std::optional<SavedFormat> SavedFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const Extension& extension : kExtensions)
    if (suffix == QLatin1String(extension.suffix)) return extension.format;
  return std::nullopt;
}

void SaveDocument(const QTextDocument& document, SavedFormat format, const QString& path, const QString& period) {
  switch (format) {
    case SavedFormat::Pdf:
      return WritePdf(document, path, period);
    case SavedFormat::Rtf:
      return SaveFile(path, rtf::WriteRtf(document, period));
    case SavedFormat::Html:
      return SaveFile(path, HtmlOf(document));
    case SavedFormat::Ics:
    case SavedFormat::Csv:
      break;
  }
  Fail(path, QCoreApplication::translate("korvel::SavedDocument", "документ не сохраняется в этом формате"));
}

}  // namespace korvel
