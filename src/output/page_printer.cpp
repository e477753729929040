#include "output/page_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <memory>

#include "files/user_error.h"

namespace korvel {
namespace {

constexpr double kFooterGapPoints = 6.0;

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
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages.count));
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

}  // namespace

void SetUpPaper(QPrinter& printer) {
  const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  printer.setPageLayout(QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
}

void PrintDocument(const QTextDocument& source, QPrinter& printer, const QString& period) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString file = printer.outputFileName();
    throw UserError(file.isEmpty()
                        ? QStringLiteral("Не удалось начать печать.")
                        : QStringLiteral("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(file)));
  }
  // A copy laid out at the printer's resolution, so fonts and fixed widths keep their size on paper.
  const std::unique_ptr<QTextDocument> document(source.clone());
  document->documentLayout()->setPaintDevice(&printer);
  QTextFrameFormat root = document->rootFrame()->frameFormat();
  root.setMargin(0);
  document->rootFrame()->setFrameFormat(root);

  const QFont footerFont(document->defaultFont().family(), 9);
  const double footerHeight =
      QFontMetricsF(footerFont, &printer).height() + kFooterGapPoints * printer.logicalDpiY() / 72.0;
  Pages pages;
  pages.body = QSizeF(printer.width(), printer.height() - footerHeight);
  pages.footerTop = printer.height() - QFontMetricsF(footerFont, &printer).height();
  document->setPageSize(pages.body);
  KeepTablesWithHeadings(*document);
  pages.count = document->pageCount();

  const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
  const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages.count) - 1 : pages.count - 1;
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    DrawPage(painter, *document, pages, page);
    DrawFooter(painter, pages, footerFont, period, page);
  }
}

void WritePdf(const QTextDocument& document, const QString& path, const QString& period) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setCreator(QStringLiteral("Ломеран"));
  printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
  SetUpPaper(printer);
  printer.setPageSize(QPageSize(QPageSize::A4));
  PrintDocument(document, printer, period);
}

}  // namespace korvel
