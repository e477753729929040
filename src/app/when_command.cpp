#include "app/when_command.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <new>
#include <vector>

#include "app/method_registry.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "files/error_report.h"
#include "files/saved_file.h"
#include "files/user_error.h"
#include "planner/opening_rows.h"
#include "planner/planner_document.h"
#include "planner/point_search.h"
#include "text/edition.h"
#include "text/printable.h"
#include "text/utf8.h"

namespace korvel {
namespace {

constexpr int kUsageError = 2;

CommandResult Refused(int status, const QString& message) { return {status, {}, message + u'\n'}; }

QString Suggestions(const PointSearch& search) {
  QStringList names;
  for (const StandardPoint* point : search.suggestions) names << Utf8(PointName(*point));
  return names.join(QStringLiteral(", "));
}

// Status 2 with what the text may have meant.
CommandResult UnknownPoint(const QString& point, const PointSearch& search) {
  const QString typed = Printable(point);
  if (search.ambiguous)
    return Refused(kUsageError,
                   QStringLiteral("«%1» подходит к нескольким точкам: %2. Уточните.").arg(typed, Suggestions(search)));
  if (search.suggestions.empty()) return Refused(kUsageError, QStringLiteral("Точка «%1» не найдена.").arg(typed));
  return Refused(kUsageError,
                 QStringLiteral("Точка «%1» не найдена. Возможно, это: %2.").arg(typed, Suggestions(search)));
}

QString IsoMinute(const Moment& m) {
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
}

Moment RoundedToMinute(const Moment& m) { return FromWallSeconds(ToWallSeconds(m) + 30); }

QJsonObject OpeningJson(const OpeningRow& row) {
  const PointOpening& o = row.opening;
  const Moment start = DoubleHourStart(o.year, o.month, o.day, o.branch);
  QJsonObject object{
      {"date", QString::asprintf("%04d-%02d-%02d", o.year, o.month, o.day)},
      {"start", IsoMinute(start)},
      {"end", IsoMinute(FromWallSeconds(ToWallSeconds(start) + 2 * 60 * 60))},
      {"label", Utf8(row.label)},
      {"method", Utf8(o.method->name)},
      {"role", Utf8(row.role)},
      {"point", Utf8(row.point)},
  };
  if (!row.clock.empty())
    object.insert("clock", QJsonObject{{"start", IsoMinute(RoundedToMinute(row.interval.start))},
                                       {"end", IsoMinute(RoundedToMinute(row.interval.end))},
                                       {"label", Utf8(row.clock)}});
  return object;
}

QByteArray Json(const PlannerResult& result) {
  QJsonArray openings;
  for (const OpeningRow& row : result.rows) openings.append(OpeningJson(row));
  return QJsonDocument(openings).toJson(QJsonDocument::Indented);
}

// Under the table, where the days asked run past the program's years.
QString LastYearLine(const PlannerResult& result) {
  return PeriodOf(result.query).cutAtLastYear ? Utf8(kLastYearNote) + u'\n' : QString();
}

// Columns padded to their widest text, two spaces apart.
QByteArray Table(const PlannerResult& result) {
  QString out = Utf8(PointNames(result.query)) + QStringLiteral(", ") + PeriodLine(result) + u'\n';
  if (result.rows.empty()) return (out + Utf8(NoOpeningsText()) + u'\n' + LastYearLine(result)).toUtf8();
  std::vector<std::size_t> columns;
  for (std::size_t c = 0; c < kOpeningColumns.size(); ++c)
    if (ShowsColumn(result, c)) columns.push_back(c);
  std::vector<QStringList> lines;
  QStringList header;
  for (const std::size_t column : columns) header << Utf8(OpeningColumnTitle(column));
  lines.push_back(header);
  for (const OpeningRow& row : result.rows) {
    QStringList cells;
    for (const std::size_t column : columns) cells << Utf8(CellText(row, column));
    lines.push_back(cells);
  }
  std::vector<qsizetype> widths(static_cast<std::size_t>(header.size()), 0);
  for (const QStringList& cells : lines)
    for (qsizetype c = 0; c < cells.size(); ++c)
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], cells[c].size());
  for (const QStringList& cells : lines) {
    QString line;
    for (qsizetype c = 0; c < cells.size(); ++c)
      line += c + 1 < cells.size() ? cells[c].leftJustified(widths[static_cast<std::size_t>(c)] + 2) : cells[c];
    out += line + u'\n';
  }
  return (out + LastYearLine(result)).toUtf8();
}

// A UserError of writing becomes status 1 with its message, and so does memory running
// out while the file is made: the old file is kept.
CommandResult Written(const QString& path, const std::function<void()>& write) {
  try {
    write();
  } catch (const UserError& error) {
    return Refused(1, error.message());
  } catch (const std::bad_alloc&) {
    return Refused(1, WriteFailureMessage(path, QStringLiteral("не хватило памяти")));
  }
  return {};
}

}  // namespace

bool WhenWritesFile(const Options& options) {
  return options.mode == Options::Mode::Report || (options.mode == Options::Mode::When && !options.output.isEmpty());
}

CommandResult RunWhen(const Options& options, const MethodReadings& readings, const Moment& today,
                      std::int64_t stampUtc, const DoubleHourTimes& times) {
  std::vector<std::string_view> keys;
  for (const std::string& part : PrescriptionParts(options.whenPoint.toStdString())) {
    const PointSearch search = SearchPoint(part);
    if (!search.point) return UnknownPoint(Utf8(part).trimmed(), search);
    const CataloguePoint* point = CataloguedPoint(*search.point);
    if (!point) return Refused(kUsageError, Utf8(NotOpenedText(*search.point)));
    if (std::find(keys.begin(), keys.end(), point->key) == keys.end()) keys.push_back(point->key);
  }
  if (keys.empty()) return UnknownPoint(options.whenPoint, {});
  if (keys.size() > kMaxPrescriptionPoints)
    return Refused(kUsageError,
                   QStringLiteral("В назначении больше %1 точек: уберите лишние.").arg(kMaxPrescriptionPoints));
  const Moment first = options.from.value_or(today);
  PlannerQuery query{.keys = keys,
                     .year = first.year,
                     .month = first.month,
                     .day = first.day,
                     .days = options.days.value_or(kDefaultPlannerDays),
                     .methods = AllPlannerMethods()};
  ReadAsTheRun(readings, query);
  // The JSON is the same in both editions, so its rows name things as the Russian one does.
  if (options.whenJson && options.output.isEmpty()) ChooseEdition(Edition::Russian);
  const PlannerResult result = Plan(query, times);
  if (options.output.isEmpty()) return {0, options.whenJson ? Json(result) : Table(result), {}};
  const auto format = SavedFormatOf(options.output);
  if (!format)
    return Refused(kUsageError, QStringLiteral("Файл «%1»: нужно расширение .ics, .pdf, .rtf, .csv или .html.")
                                    .arg(Printable(QDir::toNativeSeparators(options.output))));
  return Written(options.output, [&] { SavePlanner(result, *format, options.output, stampUtc); });
}

CommandResult RunReport(const Options& options, const MethodReadings& readings, const Moment& now,
                        const DoubleHourTimes& times) {
  const auto format = SavedFormatOf(options.reportFile);
  if (!format || *format == SavedFormat::Ics || *format == SavedFormat::Csv)
    return Refused(kUsageError, QStringLiteral("Файл «%1»: нужно расширение .pdf, .rtf или .html.")
                                    .arg(Printable(QDir::toNativeSeparators(options.reportFile))));
  return Written(options.reportFile, [&] { DaysReport().save(now, readings, times, *format, options.reportFile); });
}

}  // namespace korvel
