#pragma once
// What a person keeps of a window's document: printed on paper or saved as a PDF file
// (page_printer.h), as the plain text of the clipboard with tabs between the cells
// (tabbed_text.h), or saved in the format a file name asks for (saved_document.h).
// Every output is written from the document the window shows.

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace korvel {

/// Prints a document page by page with a footer: the period on the left, «Страница N из M»
/// on the right. Each table that follows a heading is kept on one page with it where it
/// fits; a longer one breaks between rows, and its header rows come again at the top of
/// each page. Prints the printer's range of pages when one is chosen. A printer that
/// cannot start (a PDF file that cannot be written) raises a UserError.
void PrintDocument(const QTextDocument& document, QPrinter& printer, const QString& period);

/// Sets up a printer as the program prints: A4, unless the system's locale measures in
/// inches (Letter), portrait, with margins of 2 cm at the left and 1.5 cm elsewhere.
void SetUpPaper(QPagedPaintDevice& device);

/// Pages to print, counted from 1; 0 at either end: from the first, or to the last.
struct PageRange {
  int first = 0;
  int last = 0;
};

/// The document as PDF, printed as PrintDocument prints it, on A4 whatever the locale: a
/// file travels. Rendered in memory, so that a file is written only when it is whole.
QByteArray PdfOf(const QTextDocument& document, const QString& period, PageRange pages = {});

/// Writes PdfOf the document to a file, through SaveFile. A system without fonts, whose
/// text would come out as black bars, raises a UserError and writes nothing.
void WritePdf(const QTextDocument& document, const QString& path, const QString& period, PageRange pages = {});

}  // namespace korvel
