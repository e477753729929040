#pragma once
// The ten-day report as a document, built from the Ziwu table: a title, then for each
// day its placeholder (ReportPlaceholder, where the report writes the date) with the
// day's stem, and a table of its twelve double-hours with the open point, five shu type
// and channel of each. templategen writes it for each first day's stem as the templates
// gan01.dat … gan10.dat, which users may edit in a word processor; the report window
// reads those, and builds the document itself only for a table whose closed hours are
// filled, which no template holds.

#include "calendar/stems_branches.h"
#include "ziwu/ziwu_fill.h"

class QTextDocument;

namespace korvel {

/// Replaces the content of document with the report of the ten days from firstDayStem.
void BuildReportDocument(Stem firstDayStem, ZiwuFill fill, QTextDocument& document);

}  // namespace korvel
