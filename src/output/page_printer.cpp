#include "output/page_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <memory>

#include "files/saved_file.h"
#include "files/user_error.h"
#include "text/edition.h"

namespace korvel {
namespace {

constexpr double kFooterGapPoints = 6.0;
// What QPrinter::HighResolution gives a PDF.
constexpr int kPdfDotsPerInch = 1200;

// The height of one page's body, where the document goes, in the printer's pixels.
struct Pages {
  QSizeF body;
  double footerTop = 0;
  int count = 0;
};

int PageOf(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

// A heading and its table go to the next page together when the table would break
// there but fits one page whole; after each move the pages below are laid out anew.
void KeepTablesWithHeadings(QTextDocument& document) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const double pageHeight = document.pageSize().height();
  QTextBlock previous;
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    auto* table = qobject_cast<QTextTable*>(it.currentFrame());
    if (table == nullptr) {
      if (!it.currentFrame()) previous = it.currentBlock();
      continue;
    }
    if (!previous.isValid()) continue;
    const double top = layout->blockBoundingRect(previous).top();
    const double bottom = layout->frameBoundingRect(table).bottom() - 1;
    if (PageOf(top, pageHeight) == PageOf(bottom, pageHeight) || bottom - top > pageHeight * 0.95) continue;
    QTextCursor cursor(previous);
    QTextBlockFormat format = previous.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    layout->documentSize();
  }
}

void DrawFooter(QPainter& painter, const Pages& pages, const QFont& font, const QString& period, int page) {
  painter.save();
  painter.setFont(font);
  const QRectF line(0, pages.footerTop, pages.body.width(), QFontMetricsF(font, painter.device()).height());
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, period);
  painter.drawText(
      line, Qt::AlignRight | Qt::AlignVCenter,
      QCoreApplication::translate("korvel::PagePrinter", "Страница %1 из %2").arg(page + 1).arg(pages.count));
  painter.restore();
}

// Where a table's row lies in the document, from its cells' paragraphs and the padding
// around them; nothing for a row without text.
QRectF RowRect(const QTextTable& table, int row, double padding) {
  QAbstractTextDocumentLayout* layout = table.document()->documentLayout();
  QRectF rect;
  for (int c = 0; c < table.columns(); ++c) {
    const QTextTableCell cell = table.cellAt(row, c);
    if (cell.row() != row) continue;
    rect |= layout->blockBoundingRect(cell.firstCursorPosition().block());
    rect |= layout->blockBoundingRect(cell.lastCursorPosition().block());
  }
  return rect.isNull() ? rect : rect.adjusted(-padding, -padding, padding, padding);
}

// Qt leaves out the line under a collapsed table's last row on a page when the rows go on
// on the next one, and draws there the sides of the next row, whose text it moves to the
// next page: the row is drawn closed, as the others are, and the page empty below it.
void CloseRowsAtPageEnd(QPainter& painter, const QTextDocument& document, const Pages& pages, int page) {
  const double scale = painter.device()->logicalDpiY() / 96.0;
  const double pageEnd = (page + 1) * pages.body.height();
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    const auto* table = qobject_cast<const QTextTable*>(it.currentFrame());
    if (table == nullptr || !table->format().borderCollapse() || table->format().border() <= 0) continue;
    const double padding = table->format().cellPadding() * scale;
    for (int r = 0; r + 1 < table->rows(); ++r) {
      const QRectF row = RowRect(*table, r, padding);
      const QRectF next = RowRect(*table, r + 1, padding);
      if (row.isNull() || next.isNull() || row.bottom() > pageEnd || next.bottom() <= pageEnd) continue;
      if (static_cast<int>(row.top() / pages.body.height()) != page) continue;
      const double width = table->format().border() * scale;
      painter.fillRect(
          QRectF(row.left() - width, row.bottom() + width / 2, row.width() + 2 * width, pageEnd - row.bottom()),
          Qt::white);
      painter.fillRect(QRectF(row.left(), row.bottom() - width / 2, row.width(), width), table->format().borderBrush());
    }
  }
}

void DrawPage(QPainter& painter, QTextDocument& document, const Pages& pages, int page) {
  painter.save();
  const QRectF body(QPointF(0, page * pages.body.height()), pages.body);
  painter.translate(0, -body.top());
  QAbstractTextDocumentLayout::PaintContext context;
  // The layout also draws a block that begins right at the clip's lower edge: the first
  // of the next page, which the painter would hide but a PDF would keep as text.
  context.clip = body.adjusted(0, 0, 0, -1);
  painter.setClipRect(body);
  document.documentLayout()->draw(&painter, context);
  CloseRowsAtPageEnd(painter, document, pages, page);
  painter.restore();
}

// A copy laid out at the device's resolution, so fonts and fixed widths keep their size
// on paper; then the pages of the range.
void PrintPages(const QTextDocument& source, QPainter& painter, QPagedPaintDevice& device, const QString& period,
                PageRange range) {
  const std::unique_ptr<QTextDocument> document(source.clone());
  document->documentLayout()->setPaintDevice(&device);
  QTextFrameFormat root = document->rootFrame()->frameFormat();
  root.setMargin(0);
  document->rootFrame()->setFrameFormat(root);

  const QFont footerFont(document->defaultFont().family(), 9);
  const double footerHeight =
      QFontMetricsF(footerFont, &device).height() + kFooterGapPoints * device.logicalDpiY() / 72.0;
  Pages pages;
  pages.body = QSizeF(device.width(), device.height() - footerHeight);
  pages.footerTop = device.height() - QFontMetricsF(footerFont, &device).height();
  document->setPageSize(pages.body);
  KeepTablesWithHeadings(*document);
  pages.count = document->pageCount();

  const int from = range.first > 0 ? range.first - 1 : 0;
  const int to = range.last > 0 ? std::min(range.last, pages.count) - 1 : pages.count - 1;
  for (int page = from; page <= to; ++page) {
    if (page > from) device.newPage();
    DrawPage(painter, *document, pages, page);
    DrawFooter(painter, pages, footerFont, period, page);
  }
}

// Text drawn in no face comes out as black bars: a PDF without fonts is no document. The
// letter is one of the edition's own alphabet, which a face for its documents must have.
void RequireFonts(const QTextDocument& document, const QString& path) {
  const QChar letter = CurrentEdition() == Edition::English ? QChar(u'A') : QChar(u'Р');
  if (!QFontMetricsF(document.defaultFont()).inFont(letter))
    throw UserError(WriteFailureMessage(
        path, QCoreApplication::translate("korvel::PagePrinter", "в системе нет шрифтов, чтобы написать текст")));
}

}  // namespace

void SetUpPaper(QPagedPaintDevice& device) {
  const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  device.setPageLayout(QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
}

void PrintDocument(const QTextDocument& document, QPrinter& printer, const QString& period) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString file = printer.outputFileName();
    throw UserError(file.isEmpty() ? QCoreApplication::translate("korvel::PagePrinter", "Не удалось начать печать.")
                                   : QCoreApplication::translate("korvel::PagePrinter", "Не удалось записать файл %1.")
                                         .arg(QDir::toNativeSeparators(file)));
  }
  PrintPages(document, painter, printer, period, {printer.fromPage(), printer.toPage()});
}

QByteArray PdfOf(const QTextDocument& document, const QString& period, PageRange pages) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(kPdfDotsPerInch);
    writer.setCreator(QCoreApplication::translate("korvel::PagePrinter", "Ломеран"));
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    SetUpPaper(writer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    PrintPages(document, painter, writer, period, pages);
  }
  return pdf.data();
}

void WritePdf(const QTextDocument& document, const QString& path, const QString& period, PageRange pages) {
  RequireFonts(document, path);
  SaveFile(path, PdfOf(document, period, pages));
}

}  // namespace korvel
