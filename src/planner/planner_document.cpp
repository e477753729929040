#include "planner/planner_document.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

#include "calendar/day_hour_signs.h"
#include "catalogue/point_catalogue.h"
#include "formats/rtf/qt_formats.h"
#include "planner/csv_table.h"
#include "planner/icalendar.h"
#include "styles/colours.h"
#include "styles/ruled_table.h"
#include "text/edition.h"
#include "text/utf8.h"

namespace korvel {
namespace {

/// The family every document of the program is written in: Arial's metric twin, which
/// the program installs beside it on Linux and names in an RTF with Arial as its
/// alternative, so the pages break alike everywhere.
constexpr char kFamily[] = "Liberation Sans";
constexpr double kTitleSize = 14.0;
constexpr double kBodySize = 10.0;

QTextCharFormat Text(double size, bool bold = false, const QColor& colour = Qt::black) {
  QTextCharFormat format;
  format.setFontFamilies({QString::fromLatin1(kFamily)});
  format.setFontPointSize(size);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setForeground(colour);
  return format;
}

QString MethodList(const PlannerQuery& query) {
  QStringList names;
  for (const PlannerMethodRow* method : query.methods) names << Utf8(MethodTitle(*method));
  return names.join(QStringLiteral(", "));
}

void WriteHeading(QTextCursor& cursor, const PlannerResult& result) {
  cursor.insertText(Utf8(PlannerTitle(result.query)), Text(kTitleSize, true, colours::kNavy));
  cursor.insertBlock();
  cursor.insertText(QCoreApplication::translate("korvel::PlannerDocument", "%1; методы: %2")
                        .arg(PeriodLine(result), MethodList(result.query)),
                    Text(kBodySize));
  if (const std::string readings = ReadingsText(result.query); !readings.empty()) {
    cursor.insertBlock();
    cursor.insertText(Utf8(readings) + u'.', Text(kBodySize));
  }
  if (const std::optional<double> longitude = result.times.longitudeEast()) {
    cursor.insertBlock();
    const QLocale numbers(CurrentEdition() == Edition::English ? QLocale::English : QLocale::Russian);
    cursor.insertText(QCoreApplication::translate("korvel::PlannerDocument",
                                                  "Время — истинное солнечное на долготе %1°; «Дата» и «Часы» — по "
                                                  "часам компьютера.")
                          .arg(numbers.toString(*longitude, 'f', 2)),
                      Text(kBodySize));
  }
  cursor.insertBlock();
}

// The columns of kOpeningColumns the result shows.
std::vector<std::size_t> Columns(const PlannerResult& result) {
  std::vector<std::size_t> columns;
  for (std::size_t c = 0; c < kOpeningColumns.size(); ++c)
    if (ShowsColumn(result, c)) columns.push_back(c);
  return columns;
}

// Each column as wide as its longest text, when the line holds them all. When it does
// not, the method wraps between its words, down to its longest word, and the role, which
// takes the rest of the line, between its own. Measured at 96 dpi, the document's own
// unit, whatever the screen; the line is an A4 page's less margins of 2 cm, the
// narrowest the program prints on.
constexpr double kLineWidth = 642.0;

QList<QTextLength> ColumnWidths(const PlannerResult& result, const std::vector<std::size_t>& columns,
                                double cellPadding) {
  QImage device(1, 1, QImage::Format_Mono);
  device.setDotsPerMeterX(3780);
  device.setDotsPerMeterY(3780);
  QFont body(QString::fromLatin1(kFamily));
  body.setPointSizeF(kBodySize);
  QFont bold = body;
  bold.setBold(true);
  const QFontMetricsF text(body, &device);
  const QFontMetricsF heading(bold, &device);
  // The padding, the rule, and room for a device whose font runs a little wider.
  const double frame = 2 * cellPadding + 10;
  struct Width {
    double whole = 0;  ///< the longest text on one line
    double word = 0;   ///< the longest word
  };
  const auto widthOf = [&](std::size_t column) {
    Width width{heading.horizontalAdvance(Utf8(OpeningColumnTitle(column))), 0};
    width.word = width.whole;
    for (const OpeningRow& row : result.rows) {
      const QString cell = Utf8(CellText(row, column));
      width.whole = std::max(width.whole, text.horizontalAdvance(cell));
      for (const QString& word : cell.split(u' ')) width.word = std::max(width.word, text.horizontalAdvance(word));
    }
    return Width{width.whole + frame, width.word + frame};
  };
  std::vector<Width> widths;
  double total = 0;
  for (const std::size_t column : columns) {
    widths.push_back(widthOf(column));
    total += widths.back().whole;
  }
  const auto method = std::find(columns.begin(), columns.end(), kMethodColumn);
  if (method != columns.end() && total > kLineWidth) {
    Width& width = widths[static_cast<std::size_t>(method - columns.begin())];
    width.whole -= std::min(total - kLineWidth, width.whole - width.word);
  }
  QList<QTextLength> lengths;
  for (std::size_t i = 0; i < columns.size(); ++i)
    lengths.append(i + 1 == columns.size() ? QTextLength() : QTextLength(QTextLength::FixedLength, widths[i].whole));
  return lengths;
}

// Every cell's paragraphs of a row that the next row continues, on one date: a word
// processor keeps the day's rows on one page. The header row stays with the first.
void KeepDaysTogether(QTextTable& table, const PlannerResult& result) {
  for (int r = 0; r + 1 < table.rows(); ++r) {
    if (r > 0 && result.rows[static_cast<std::size_t>(r - 1)].date != result.rows[static_cast<std::size_t>(r)].date)
      continue;
    for (int c = 0; c < table.columns(); ++c) {
      QTextCursor cell = table.cellAt(r, c).firstCursorPosition();
      QTextBlockFormat keep = cell.blockFormat();
      keep.setProperty(rtf::kKeepWithNextProperty, true);
      cell.setBlockFormat(keep);
    }
  }
}

void WriteTable(QTextCursor& cursor, const PlannerResult& result) {
  const std::vector<std::size_t> columns = Columns(result);
  std::vector<QString> header;
  for (const std::size_t column : columns) header.push_back(Utf8(OpeningColumnTitle(column)));
  QTextTableFormat format = RuledTableFormat();
  format.setColumnWidthConstraints(ColumnWidths(result, columns, format.cellPadding()));
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  QTextTable* table =
      cursor.insertTable(static_cast<int>(result.rows.size()) + 1, static_cast<int>(header.size()), format);
  for (int c = 0; c < table->columns(); ++c) {
    ShadeHeaderCell(table->cellAt(0, c));
    table->cellAt(0, c).firstCursorPosition().insertText(header[static_cast<std::size_t>(c)], Text(kBodySize, true));
  }
  for (std::size_t r = 0; r < result.rows.size(); ++r)
    for (std::size_t c = 0; c < columns.size(); ++c)
      table->cellAt(static_cast<int>(r) + 1, static_cast<int>(c))
          .firstCursorPosition()
          .insertText(Utf8(CellText(result.rows[r], columns[c])), Text(kBodySize));
  KeepDaysTogether(*table, result);
}

}  // namespace

QString PeriodLine(const PlannerResult& result) { return QString::fromStdString(PeriodText(result.query)); }

std::unique_ptr<QTextDocument> PlannerDocument(const PlannerResult& result) {
  auto document = std::make_unique<QTextDocument>();
  QFont font(QString::fromLatin1(kFamily));
  font.setPointSizeF(kBodySize);
  document->setDefaultFont(font);
  document->setMetaInformation(QTextDocument::DocumentTitle, Utf8(PlannerTitle(result.query)));
  QTextCursor cursor(document.get());
  WriteHeading(cursor, result);
  if (result.rows.empty())
    cursor.insertText(Utf8(NoOpeningsText()), Text(kBodySize, false, colours::kNotice));
  else
    WriteTable(cursor, result);
  if (PeriodOf(result.query).cutAtLastYear) {
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(Utf8(kLastYearNote), Text(kBodySize));
  }
  return document;
}

QString PlannerFileName(const PlannerResult& result) {
  const CataloguePoint* point = result.query.keys.size() == 1 ? FindPoint(result.query.keys.front()) : nullptr;
  if (point) return QStringLiteral("%1 %2").arg(Utf8(ShortName(*point)), PeriodLine(result));
  return QCoreApplication::translate("korvel::PlannerDocument", "Назначение %1").arg(PeriodLine(result));
}

void SavePlanner(const PlannerResult& result, SavedFormat format, const QString& path, std::int64_t stampUtc) {
  if (format == SavedFormat::Ics) return SaveFile(path, QByteArray::fromStdString(ICalendarOf(result.rows, stampUtc)));
  if (format == SavedFormat::Csv) return SaveFile(path, QByteArray::fromStdString(CsvOf(result.rows)));
  SaveDocument(*PlannerDocument(result), format, path, PeriodLine(result));
}

}  // namespace korvel
