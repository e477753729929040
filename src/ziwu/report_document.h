#pragma once

#include <QString>
#include <memory>

class QTextDocument;

namespace korvel {

struct Moment;

/// The ten-day report of a moment as the window shows it: the template of its first day's
/// stem, dated, with the first row of each day's table, the column headings, marked as
/// its header row, so that printing repeats it on a new page and a word processor keeps
/// it. A template that cannot be read raises a UserError.
std::unique_ptr<QTextDocument> TenDayReport(const Moment& now);

/// The ten days of that report, "01.03.2004 — 10.03.2004", for the footer of its pages.
QString TenDayReportPeriod(const Moment& now);

}  // namespace korvel
