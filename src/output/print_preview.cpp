#include "output/print_preview.h"

#include <QDir>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

#include "files/error_report.h"
#include "output/page_printer.h"

namespace korvel {
namespace {

// Printing into a PDF file, not drawing the preview, whose engine records pictures.
bool PrintsToFile(QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
         printer.paintEngine()->type() != QPaintEngine::Picture;
}

}  // namespace

void PreviewAndPrint(QWidget* parent, const QTextDocument& document, const QString& period) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
  SetUpPaper(printer);
  QPrintPreviewDialog dialog(&printer, parent);
  // The preview draws through the same signal as the printing; a failure to begin is
  // told, and the dialog stays. Printed to a PDF file, the document is written as every
  // file is, whole or not at all, instead of by the printer straight into the file.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, Guarded([&](QPrinter* target) {
    if (PrintsToFile(*target))
      WritePdf(document, target->outputFileName(), period, {target->fromPage(), target->toPage()});
    else
      PrintDocument(document, *target, period);
  }));
  dialog.exec();
}

std::optional<SavePlace> AskWhereToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                                        const std::vector<OfferedFormat>& formats) {
  QStringList filters;
  for (const OfferedFormat& format : formats) filters << QString::fromUtf8(format.filter);
  QString chosen = filters.front();
  const QString start = QDir::home().filePath(suggestedName + u'.' + QLatin1String(formats.front().suffix));
  QString path = QFileDialog::getSaveFileName(parent, caption, start, filters.join(QStringLiteral(";;")), &chosen);
  if (path.isEmpty()) return std::nullopt;
  // A name typed with the extension of an offered format is saved in that format.
  if (const auto typed = SavedFormatOf(path))
    for (const OfferedFormat& format : formats)
      if (format.format == *typed) return SavePlace{path, *typed};
  const auto offered = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(chosen)));
  const OfferedFormat& format = formats[offered];
  return SavePlace{path + u'.' + QLatin1String(format.suffix), format.format};
}

}  // namespace korvel
