#pragma once
// The ten-day report as a document. The report window reads it from the template of the
// first day's stem (gan01.dat … gan10.dat, which users may edit in a word processor; in
// the English edition gan01.en.dat … gan10.en.dat where they are) and dates it. The templates themselves are built by
// templategen from the Ziwu table: a title, then for each day its placeholder (ReportPlaceholder, where the report
// writes the date) with the day's stem, and a table of its twelve double-hours with the open point, five shu type and
// channel of each. For a table whose closed hours are filled, which no template holds, the window builds the same
// document itself.

#include <QString>
#include <memory>

#include "calendar/stems_branches.h"
#include "ziwu/ziwu_fill.h"

class QTextDocument;

namespace korvel {

class DoubleHourTimes;
struct Moment;

/// Replaces the content of document with the report of the ten days from firstDayStem.
void BuildReportDocument(Stem firstDayStem, ZiwuFill fill, QTextDocument& document);

/// The ten-day report of a moment as the window shows it: its template, or the built
/// document of a filled table, dated, its double-hours by the clock when the times follow
/// the sun, with the first row of each day's table, the column headings, marked as its
/// header row, so that printing repeats it on a new page and a word processor keeps it.
/// At the end of 2099 the days after it are left out and a line under the last table
/// says where the computation ends (kLastYearNote). A template that cannot be read
/// raises a UserError.
std::unique_ptr<QTextDocument> TenDayReport(const Moment& now, ZiwuFill fill, const DoubleHourTimes& times);

/// The ten days of that report, "01.03.2004 — 10.03.2004", for the footer of its pages;
/// at the end of 2099 its days in the years, and nothing where none is.
QString TenDayReportPeriod(const Moment& now);

/// The name a file of that report is offered under: «Открытые точки на 10 дней с 01.03.2004».
QString TenDayReportFileName(const Moment& now);

/// The report's title, «Таблица открытых точек на ближайшие 10 дней», its first line and
/// the title of its PDF and HTML.
QString TenDayReportTitle();

}  // namespace korvel
