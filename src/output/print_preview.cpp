#include "output/print_preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include "files/error_report.h"
#include "output/page_printer.h"
#include "output/saved_document.h"

namespace korvel {
namespace {

// Printing into a PDF file, not drawing the preview, whose engine records pictures.
bool PrintsToFile(QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
         printer.paintEngine()->type() != QPaintEngine::Picture;
}

// The preview's own action of that English text, which Qt's translation shares.
QAction* PreviewAction(const QToolBar& toolBar, const char* text) {
  const QString translated = QCoreApplication::translate("QPrintPreviewDialog", text);
  for (QAction* action : toolBar.actions())
    if (action->text() == translated) return action;
  return nullptr;
}

// Qt's tool bar takes no focus and, on a screen narrower than itself, hides its last
// actions behind a chevron; print and page set-up were its last. Returns the print
// action, if the tool bar has the two.
QAction* MakeReachable(QToolBar& toolBar) {
  QAction* print = PreviewAction(toolBar, "Print");
  QAction* pageSetup = PreviewAction(toolBar, "Page setup");
  if (print == nullptr || pageSetup == nullptr) return nullptr;
  // The separator before them would be left at the end.
  const QList<QAction*> actions = toolBar.actions();
  if (const qsizetype at = actions.indexOf(pageSetup); at > 0 && actions[at - 1]->isSeparator())
    toolBar.removeAction(actions[at - 1]);
  QAction* first = actions.constFirst();
  toolBar.insertAction(first, print);
  toolBar.insertAction(first, pageSetup);
  toolBar.insertSeparator(first);
  print->setShortcut(QKeySequence::Print);
  for (QToolButton* button : toolBar.findChildren<QToolButton*>()) button->setFocusPolicy(Qt::TabFocus);
  return print;
}

// Qt's print dialog proposes the document's name cut at its last dot ("(MC.pdf"), or
// "print.pdf"; the field of its file, where it has one, gets the whole name instead.
void OfferFileName(QPrintDialog& dialog, const QString& path) {
  if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(path);
}

// What the preview's print does, in place of Qt's own.
struct PrintJob {
  QPrintPreviewDialog& preview;
  QPrinter& printer;
  const QTextDocument& document;
  QString period;
  QString fileName;
};

// Qt's print dialog, with the whole file name offered for printing to a file.
void PrintThroughDialog(const PrintJob& job) {
  QPrintDialog dialog(&job.printer, &job.preview);
  OfferFileName(dialog, QDir::home().filePath(job.fileName + QStringLiteral(".pdf")));
  if (dialog.exec() != QDialog::Accepted) return;
  job.preview.findChild<QPrintPreviewWidget*>()->print();
  job.preview.accept();
}

// Without a printer Qt prints to a PDF file only, and Windows' print dialog cannot: the
// file is asked for and saved as «Сохранить…» saves a PDF, on both systems.
void SavePdf(const PrintJob& job) {
  const auto place =
      AskWhereToSave(&job.preview, QCoreApplication::translate("korvel::PrintPreview", "Сохранить в PDF"), job.fileName,
                     {{SavedFormat::Pdf, "PDF (*.pdf)", "pdf"}});
  if (!place) return;
  SaveDocument(job.document, SavedFormat::Pdf, place->path, job.period);
  job.preview.accept();
}

void PrintOrSavePdf(const PrintJob& job) {
  if (job.printer.outputFormat() == QPrinter::NativeFormat)
    PrintThroughDialog(job);
  else
    SavePdf(job);
}

}  // namespace

void PreviewAndPrint(QWidget* parent, const QTextDocument& document, const QString& period, const QString& fileName) {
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
  const PrintJob job{dialog, printer, document, period, fileName};
  if (auto* toolBar = dialog.findChild<QToolBar*>())
    if (QAction* print = MakeReachable(*toolBar)) {
      QObject::disconnect(print, &QAction::triggered, &dialog, nullptr);
      QObject::connect(print, &QAction::triggered, &dialog, Guarded([&job] { PrintOrSavePdf(job); }));
    }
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
