#include "planner/opening_rows.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "calendar/day_hour_signs.h"
#include "calendar/moment.h"
#include "catalogue/point_catalogue.h"
#include "text/utf8.h"
#include "text/zero_padded.h"

namespace korvel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

constexpr std::array<const char*, 7> kWeekdays{
    QT_TRANSLATE_NOOP("korvel::Weekday", "чт"), QT_TRANSLATE_NOOP("korvel::Weekday", "пт"),
    QT_TRANSLATE_NOOP("korvel::Weekday", "сб"), QT_TRANSLATE_NOOP("korvel::Weekday", "вс"),
    QT_TRANSLATE_NOOP("korvel::Weekday", "пн"), QT_TRANSLATE_NOOP("korvel::Weekday", "вт"),
    QT_TRANSLATE_NOOP("korvel::Weekday", "ср")};

std::string DisplayName(std::string_view key) {
  const CataloguePoint* point = FindPoint(key);
  return point ? std::string(PointName(*point)) : std::string(key);
}

std::string Std(const QString& text) { return text.toStdString(); }

std::string OpenText(const PointOpening& opening) {
  QString text = opening.with.empty() ? QCoreApplication::translate("korvel::OpeningRows", "открыта")
                                      : QCoreApplication::translate("korvel::OpeningRows", "открыта, в паре с %1")
                                            .arg(Utf8(DisplayName(opening.with)));
  // The fill mode as its method names it (in the run's edition), in brackets after the role.
  if (!opening.filledBy.empty()) text += QStringLiteral(" (") + Utf8(opening.filledBy) + u')';
  return Std(text);
}

// 1970-01-01 was a Thursday.
std::string WeekdayOf(std::int64_t dayNumber) {
  return Std(
      QCoreApplication::translate("korvel::Weekday", kWeekdays[static_cast<std::size_t>(((dayNumber % 7) + 7) % 7)]));
}

// The date a practitioner books: the clock's as the double-hour begins, to the minute as
// the clock interval is written; and the sun's date beside it when that is another one.
std::string ClockDateText(const PointOpening& opening, const ClockInterval& interval) {
  const Moment start = FromWallSeconds(ToWallSeconds(interval.start) + 30);
  const std::string text = DateText(start.year, start.month, start.day);
  if (start.year == opening.year && start.month == opening.month && start.day == opening.day) return text;
  return Std(QCoreApplication::translate("korvel::OpeningRows", "%1 (по солнцу %2)")
                 .arg(Utf8(text), Utf8(ZeroPadded(opening.day, 2) + '.' + ZeroPadded(opening.month, 2))));
}

}  // namespace

std::string RoleText(const PointOpening& opening) {
  switch (opening.kind) {
    case OpeningKind::Open:
      return OpenText(opening);
    case OpeningKind::Passing:
      return Std(
          QCoreApplication::translate("korvel::OpeningRows", "проходит с %1").arg(Utf8(DisplayName(opening.with))));
    case OpeningKind::Pair:
      return Std(QCoreApplication::translate("korvel::OpeningRows", "в паре с открытой %1")
                     .arg(Utf8(DisplayName(opening.with))));
    case OpeningKind::Roles:
      return opening.method->rolesText(opening.roles, opening.key);
  }
  return {};
}

std::string DateText(int year, int month, int day) {
  return ZeroPadded(day, 2) + '.' + ZeroPadded(month, 2) + '.' + std::to_string(year) + ", " +
         WeekdayOf(DayNumber(year, month, day));
}

std::vector<OpeningRow> OpeningRows(const std::vector<PointOpening>& openings, const DoubleHourTimes& times) {
  std::vector<OpeningRow> rows;
  rows.reserve(openings.size());
  for (const PointOpening& opening : openings) {
    OpeningRow row;
    row.opening = opening;
    row.label = DoubleHourLabel(opening.branch);
    row.interval = times.onClock(opening.year, opening.month, opening.day, opening.branch);
    row.date = DateText(opening.year, opening.month, opening.day);
    if (times.byClock()) {
      row.clock = ClockIntervalLabel(row.interval);
      row.date = ClockDateText(opening, row.interval);
    }
    row.point = DisplayName(opening.key);
    row.method = MethodTitle(*opening.method);
    row.role = RoleText(opening);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string PeriodText(const PlannerQuery& query) {
  const PlannerPeriod period = PeriodOf(query);
  if (period.last < period.first) return {};
  const auto date = [](std::int64_t day) {
    const Moment m = FromWallSeconds(day * kSecondsPerDay);
    return ZeroPadded(m.day, 2) + '.' + ZeroPadded(m.month, 2) + '.' + std::to_string(m.year);
  };
  return date(period.first) + " \u2014 " + date(period.last);
}

}  // namespace korvel

namespace korvel {

PlannerResult Plan(const PlannerQuery& query, const DoubleHourTimes& times) {
  return {query, times, OpeningRows(OpeningsOf(query), times)};
}

bool ShowsColumn(const PlannerResult& result, std::size_t column) {
  if (column == kClockColumn) return result.times.byClock();
  if (column == kPointColumn) return result.query.keys.size() > 1;
  return true;
}

std::string OpeningColumnTitle(std::size_t column) {
  return Std(QCoreApplication::translate("korvel::OpeningColumns", kOpeningColumns[column].data()));
}

const std::string& CellText(const OpeningRow& row, std::size_t column) {
  const std::array<const std::string*, kOpeningColumns.size()> cells{&row.date,  &row.label,  &row.clock,
                                                                     &row.point, &row.method, &row.role};
  return *cells[column];
}

std::string PointNames(const PlannerQuery& query) {
  std::string names;
  for (const std::string_view key : query.keys) {
    if (!names.empty()) names += ", ";
    names += DisplayName(key);
  }
  return names;
}

std::string ReadingsText(const PlannerQuery& query) {
  std::string text;
  for (const PlannerMethodRow* method : query.methods) {
    const PlannerReading& reading = method->reading;
    if (!reading.choice) continue;
    const char* name = text.empty() ? reading.name : reading.nameAfter;
    if (!text.empty()) text += "; ";
    text += Std(QCoreApplication::translate("korvel::PlannerReading", name)) + ": " + reading.choice(query);
  }
  return text;
}

std::string PlannerTitle(const PlannerQuery& query) {
  const QString title = query.keys.size() > 1
                            ? QCoreApplication::translate("korvel::OpeningRows", "Когда открыты точки %1")
                            : QCoreApplication::translate("korvel::OpeningRows", "Когда открыта точка %1");
  return Std(title.arg(Utf8(PointNames(query))));
}

std::string NoOpeningsText() {
  return Std(QCoreApplication::translate("korvel::OpeningRows",
                                         "В этот период точка не открывается ни одним из выбранных методов."));
}

std::string MethodTitle(const PlannerMethodRow& method) {
  return Std(QCoreApplication::translate("korvel::PlannerMethod", std::string(method.title).c_str()));
}

}  // namespace korvel
