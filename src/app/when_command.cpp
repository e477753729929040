#include "app/when_command.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "app/method_registry.h"
#include "calendar/double_hour_times.h"
#include "files/error_report.h"
#include "files/user_error.h"
#include "planner/opening_rows.h"
#include "planner/planner_document.h"
#include "planner/point_search.h"
#include "text/utf8.h"
#include "ziwu/report_document.h"

namespace korvel {
namespace {

constexpr int kUsageError = 2;

CommandResult Refused(int status, const QString& message) { return {status, {}, message + u'\n'}; }

QString Suggestions(const PointSearch& search) {
  QStringList names;
  for (const CataloguePoint* point : search.suggestions) names << Utf8(point->displayName);
  return names.join(QStringLiteral(", "));
}

// Status 2 with what the text may have meant.
CommandResult UnknownPoint(const QString& typed, const PointSearch& search) {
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

QJsonObject OpeningJson(const OpeningRow& row, std::string_view pointName) {
  const PointOpening& o = row.opening;
  const Moment start = DoubleHourStart(o.year, o.month, o.day, o.branch);
  QJsonObject object{
      {"date", QString::asprintf("%04d-%02d-%02d", o.year, o.month, o.day)},
      {"start", IsoMinute(start)},
      {"end", IsoMinute(FromWallSeconds(ToWallSeconds(start) + 2 * 60 * 60))},
      {"label", Utf8(row.label)},
      {"method", Utf8(o.method->name)},
      {"role", Utf8(row.role)},
      {"point", Utf8(pointName)},
  };
  if (!row.clock.empty())
    object.insert("clock", QJsonObject{{"start", IsoMinute(RoundedToMinute(row.interval.start))},
                                       {"end", IsoMinute(RoundedToMinute(row.interval.end))},
                                       {"label", Utf8(row.clock)}});
  return object;
}

QByteArray Json(const PlannerResult& result, std::string_view pointName) {
  QJsonArray openings;
  for (const OpeningRow& row : result.rows) openings.append(OpeningJson(row, pointName));
  return QJsonDocument(openings).toJson(QJsonDocument::Indented);
}

// Columns padded to their widest text, two spaces apart.
QByteArray Table(const PlannerResult& result, std::string_view pointName) {
  QString out = Utf8(pointName) + QStringLiteral(", ") + PeriodLine(result) + u'\n';
  if (result.rows.empty()) return (out + Utf8(kNoOpenings) + u'\n').toUtf8();
  const bool clock = result.times.byClock();
  std::vector<QStringList> lines;
  QStringList header;
  for (const std::string_view column : kOpeningColumns)
    if (clock || column != kOpeningColumns[2]) header << Utf8(column);
  lines.push_back(header);
  for (const OpeningRow& row : result.rows) {
    QStringList cells{Utf8(row.date), Utf8(row.label)};
    if (clock) cells << Utf8(row.clock);
    cells << Utf8(row.method) << Utf8(row.role);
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
  return out.toUtf8();
}

// A UserError of writing becomes status 1 with its message.
CommandResult Written(const std::function<void()>& write) {
  try {
    write();
  } catch (const UserError& error) {
    return Refused(1, error.message());
  }
  return {};
}

}  // namespace

bool WhenWritesFile(const Options& options) {
  return options.mode == Options::Mode::Report || (options.mode == Options::Mode::When && !options.output.isEmpty());
}

CommandResult RunWhen(const Options& options, const Moment& today, std::int64_t stampUtc,
                      const DoubleHourTimes& times) {
  const PointSearch search = SearchPoint(options.whenPoint.toStdString());
  if (!search.point) return UnknownPoint(options.whenPoint, search);
  const Moment first = options.from.value_or(today);
  const PlannerQuery query{.key = search.point->key,
                           .year = first.year,
                           .month = first.month,
                           .day = first.day,
                           .days = options.days.value_or(kDefaultPlannerDays),
                           .methods = AllPlannerMethods(),
                           .ziwuFill = options.readings.ziwuFill,
                           .tortoiseFive = options.readings.tortoiseFive};
  const PlannerResult result = Plan(query, times);
  if (options.output.isEmpty())
    return {
        0, options.whenJson ? Json(result, search.point->displayName) : Table(result, search.point->displayName), {}};
  const auto format = SavedFormatOf(options.output);
  if (!format)
    return Refused(kUsageError, QStringLiteral("Файл «%1»: нужно расширение .ics, .pdf, .rtf, .csv или .html.")
                                    .arg(QDir::toNativeSeparators(options.output)));
  return Written([&] { SavePlanner(result, *format, options.output, stampUtc); });
}

CommandResult RunReport(const Options& options, const Moment& now, const DoubleHourTimes& times) {
  const auto format = SavedFormatOf(options.reportFile);
  if (!format || *format == SavedFormat::Ics || *format == SavedFormat::Csv)
    return Refused(kUsageError, QStringLiteral("Файл «%1»: нужно расширение .pdf, .rtf или .html.")
                                    .arg(QDir::toNativeSeparators(options.reportFile)));
  return Written([&] {
    SaveDocument(*TenDayReport(now, options.readings.ziwuFill, times), *format, options.reportFile,
                 TenDayReportPeriod(now));
  });
}

}  // namespace korvel
