#pragma once

#include <QtGlobal>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calendar/double_hour_times.h"
#include "planner/point_openings.h"

namespace korvel {

/// The columns of the planner's table, in order; the clock column is shown with a
/// longitude only, the point column for a prescription of several points only. Their
/// headings are written in the edition's language by OpeningColumnTitle.
inline constexpr std::array<std::string_view, 6> kOpeningColumns{
    QT_TRANSLATE_NOOP("korvel::OpeningColumns", "Дата"),  QT_TRANSLATE_NOOP("korvel::OpeningColumns", "Время"),
    QT_TRANSLATE_NOOP("korvel::OpeningColumns", "Часы"),  QT_TRANSLATE_NOOP("korvel::OpeningColumns", "Точка"),
    QT_TRANSLATE_NOOP("korvel::OpeningColumns", "Метод"), QT_TRANSLATE_NOOP("korvel::OpeningColumns", "Роль")};
constexpr std::size_t kClockColumn = 2;
constexpr std::size_t kPointColumn = 3;
constexpr std::size_t kMethodColumn = 4;
constexpr std::size_t kRoleColumn = 5;

/// One opening as the table, the exports and the command line write it.
struct OpeningRow {
  PointOpening opening;
  /// "01.03.2004, пн": the date it is listed under; with a longitude, the clock's date as
  /// it begins, with the sun's beside it when that differs: "02.03.2026, пн (по солнцу 01.03)"
  std::string date;
  std::string label;       ///< the double-hour, "23:00—1:00"
  std::string clock;       ///< the computer's clock over it, "23:27—1:27", with a longitude; else empty
  std::string point;       ///< "Цзу-сань-ли (E.36)"
  std::string method;      ///< «Цзы-У»
  std::string role;        ///< «открыта», «проходит с Шэнь-мэнь (C.7)», …
  ClockInterval interval;  ///< where it lies on the clock, and as instants
};

/// The role of an opening as a person reads it: «открыта» (with the pair point of a
/// confluent point, and the fill mode that opened a closed hour), «проходит с …»,
/// «в паре с открытой …», or the roles a method gives the point.
std::string RoleText(const PointOpening& opening);

/// "01.03.2004, пн".
std::string DateText(int year, int month, int day);

/// The rows of a query's openings; the clock column is filled with a longitude only, as
/// without one the label is the clock's own time, and so is the date the clock's.
std::vector<OpeningRow> OpeningRows(const std::vector<PointOpening>& openings, const DoubleHourTimes& times);

/// A query with its answer, as the window, the command line and the exports take it.
struct PlannerResult {
  PlannerQuery query;
  DoubleHourTimes times;  ///< by the clock, with the clock column, when a longitude is given
  std::vector<OpeningRow> rows;
};

/// Asks the query and writes its rows.
PlannerResult Plan(const PlannerQuery& query, const DoubleHourTimes& times);

/// Whether the table of a result has the column of kOpeningColumns.
bool ShowsColumn(const PlannerResult& result, std::size_t column);

/// The heading of the column of kOpeningColumns, «Дата».
std::string OpeningColumnTitle(std::size_t column);

/// A row's text in the column of kOpeningColumns.
const std::string& CellText(const OpeningRow& row, std::size_t column);

/// "Цзу-сань-ли (E.36), Хэ-гу (GI.4)": the points of the query by their display names.
std::string PointNames(const PlannerQuery& query);

/// "Когда открыта точка Цзу-сань-ли (E.36)", or for several "Когда открыты точки …".
std::string PlannerTitle(const PlannerQuery& query);

/// The readings the query was asked by, of its chosen methods that have one:
/// «Закрытые часы Цзы-У: не заполнять; остаток 5: Чжао-хай во все дни»; empty for none.
std::string ReadingsText(const PlannerQuery& query);

/// "01.03.2004 — 10.03.2004": the period of a query, for titles and page footers; cut
/// at the last day of the program's years, as the period is.
std::string PeriodText(const PlannerQuery& query);

/// What the table says when the period has no opening.
std::string NoOpeningsText();

/// The method's name in the table, the check box and the calendar: «Цзы-У».
std::string MethodTitle(const PlannerMethodRow& method);

}  // namespace korvel
