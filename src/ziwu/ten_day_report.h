#pragma once
// The ten-day report without its window: which ten dates a report opened at a moment
// shows, which template holds the run of ten days from a day stem, and the writing of
// the dates over the placeholders of a loaded template. templategen writes the
// placeholders and file names from here too, so template and report cannot disagree.

#include <QDate>
#include <QString>
#include <array>

#include "calendar/moment.h"
#include "calendar/stems_branches.h"
#include "text/edition.h"

class QString;
class QTextDocument;

namespace korvel {

class DoubleHourTimes;

constexpr int kReportDays = 10;

using ReportDateList = std::array<QDate, kReportDays>;

/// The dates of a report opened at this moment: the moment's own day, or from 23:00 the
/// next one, as DayStem counts it (so the dates agree with the template the day stem
/// chose); then the nine calendar days that follow.
ReportDateList ReportDates(const Moment& moment);

/// How many of the dates lie in the program's years: fewer than ten only at the end of
/// 2099, where the report stops.
int ReportDaysInYears(const ReportDateList& dates);

/// "DAY_01" … "DAY_10": the six characters a template holds where date `day` (1..10) goes.
QString ReportPlaceholder(int day);

/// "gan01.dat" … "gan10.dat": the template of the ten days whose first day has this stem;
/// the English edition's are "gan01.en.dat" … "gan10.en.dat".
QString ReportTemplateName(Stem firstDayStem, Edition edition = Edition::Russian);

/// The template the report reads: the edition's where it is found (FindDataFile), else the
/// Russian one, which every edition has.
QString ReportTemplateToRead(Stem firstDayStem);

/// A date as the report writes it, in the edition's form whatever the system's region, so
/// that a page never mixes "3/1/04" with the template's own dates: "01.03.2004" as every
/// other Russian text of the program writes it, "1 March 2004" in the English edition, as
/// its date line does (DateInWords).
QString ReportDate(const QDate& date);

/// Writes each date, as ReportDate writes it, over the first occurrence of its
/// placeholder, so that it takes the placeholder's character format. A placeholder not
/// found is skipped; a second occurrence stays as it is.
void WriteReportDates(QTextDocument& document, const ReportDateList& dates);

/// The line under the report's title that says how the days are counted.
QString DayStartNote();

/// When the times follow the sun, writes each double-hour of the day tables (the k-th
/// table is date k) as the clock interval it covers that day, the column heading «Время»
/// as «По часам», says so beneath the title, and has the line of DayStartNote say where
/// the day begins on the clock. Without a longitude it writes nothing.
/// Cells of other texts are left as they are.
void WriteClockTimes(QTextDocument& document, const ReportDateList& dates, const DoubleHourTimes& times);

}  // namespace korvel
