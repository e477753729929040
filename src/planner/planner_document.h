#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "output/saved_document.h"
#include "planner/opening_rows.h"

class QTextDocument;

namespace korvel {

/// The planner's answer as a document to print, save or copy: the point and period as
/// the title, what the times mean, and the table of openings with its header row (the
/// clock column only with a longitude), or the line that says there is none.
std::unique_ptr<QTextDocument> PlannerDocument(const PlannerResult& result);

/// The footer's period, "01.03.2004 — 10.03.2004".
QString PeriodLine(const PlannerResult& result);

/// The name the answer is offered to be saved under, without its extension: the point's
/// short name and the period, "Цзу-сань-ли 01.03.2004 — 10.03.2004", or for a
/// prescription of several points "Назначение 01.03.2004 — 10.03.2004".
QString PlannerFileName(const PlannerResult& result);

/// Saves the answer in any format the planner offers; `stampUtc` is the moment of the
/// export, for the iCalendar's DTSTAMP. A failure raises a UserError.
void SavePlanner(const PlannerResult& result, SavedFormat format, const QString& path, std::int64_t stampUtc);

}  // namespace korvel
