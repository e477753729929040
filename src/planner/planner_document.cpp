#include "planner/planner_document.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

#include "catalogue/point_catalogue.h"
#include "planner/csv_table.h"
#include "planner/icalendar.h"
#include "styles/colours.h"
#include "styles/ruled_table.h"
#include "text/utf8.h"

namespace korvel {
namespace {

constexpr double kTitleSize = 14.0;
constexpr double kBodySize = 10.0;

QTextCharFormat Text(double size, bool bold = false, const QColor& colour = Qt::black) {
  QTextCharFormat format;
  format.setFontPointSize(size);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setForeground(colour);
  return format;
}

QString PointName(const PlannerResult& result) {
  const CataloguePoint* point = FindPoint(result.query.key);
  return Utf8(point ? point->displayName : result.query.key);
}

QString MethodList(const PlannerQuery& query) {
  QStringList names;
  for (const PlannerMethodRow* method : query.methods) names << Utf8(method->title);
  return names.join(QStringLiteral(", "));
}

void WriteHeading(QTextCursor& cursor, const PlannerResult& result) {
  cursor.insertText(QStringLiteral("Когда открыта точка %1").arg(PointName(result)),
                    Text(kTitleSize, true, colours::kNavy));
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("%1; методы: %2").arg(PeriodLine(result), MethodList(result.query)),
                    Text(kBodySize));
  if (const std::optional<double> longitude = result.times.longitudeEast()) {
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Время — истинное солнечное на долготе %1°; «Часы» — то же время по часам "
                                     "компьютера.")
                          .arg(QLocale(QLocale::Russian).toString(*longitude, 'f', 2)),
                      Text(kBodySize));
  }
  cursor.insertBlock();
}

std::vector<QString> Cells(const OpeningRow& row, bool clock) {
  std::vector<QString> cells{Utf8(row.date), Utf8(row.label)};
  if (clock) cells.push_back(Utf8(row.clock));
  cells.push_back(Utf8(row.method));
  cells.push_back(Utf8(row.role));
  return cells;
}

void WriteTable(QTextCursor& cursor, const PlannerResult& result) {
  const bool clock = result.times.byClock();
  std::vector<QString> header;
  for (const std::string_view column : kOpeningColumns)
    if (clock || column != kOpeningColumns[2]) header.push_back(Utf8(column));
  QTextTableFormat format = RuledTableFormat();
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  QTextTable* table =
      cursor.insertTable(static_cast<int>(result.rows.size()) + 1, static_cast<int>(header.size()), format);
  for (int c = 0; c < table->columns(); ++c) {
    ShadeHeaderCell(table->cellAt(0, c));
    table->cellAt(0, c).firstCursorPosition().insertText(header[static_cast<std::size_t>(c)], Text(kBodySize, true));
  }
  for (std::size_t r = 0; r < result.rows.size(); ++r) {
    const std::vector<QString> cells = Cells(result.rows[r], clock);
    for (std::size_t c = 0; c < cells.size(); ++c)
      table->cellAt(static_cast<int>(r) + 1, static_cast<int>(c))
          .firstCursorPosition()
          .insertText(cells[c], Text(kBodySize));
  }
}

}  // namespace

QString PeriodLine(const PlannerResult& result) { return QString::fromStdString(PeriodText(result.query)); }

std::unique_ptr<QTextDocument> PlannerDocument(const PlannerResult& result) {
  auto document = std::make_unique<QTextDocument>();
  document->setMetaInformation(QTextDocument::DocumentTitle,
                               QStringLiteral("Когда открыта точка %1").arg(PointName(result)));
  QTextCursor cursor(document.get());
  WriteHeading(cursor, result);
  if (result.rows.empty())
    cursor.insertText(Utf8(kNoOpenings), Text(kBodySize, false, colours::kNotice));
  else
    WriteTable(cursor, result);
  return document;
}

void SavePlanner(const PlannerResult& result, SavedFormat format, const QString& path, std::int64_t stampUtc) {
  if (format == SavedFormat::Ics)
    return SaveFile(path, QByteArray::fromStdString(ICalendarOf(result.rows, result.query.key, stampUtc)));
  if (format == SavedFormat::Csv) {
    const CataloguePoint* point = FindPoint(result.query.key);
    return SaveFile(path, QByteArray::fromStdString(CsvOf(result.rows, point ? point->displayName : result.query.key)));
  }
  SaveDocument(*PlannerDocument(result), format, path, PeriodLine(result));
}

}  // namespace korvel
