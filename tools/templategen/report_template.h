#pragma once

// templategen: the ten templates of the ten-day report, gan01.dat … gan10.dat. Template N
// is the run of ten days whose first day has stem N: a title, then for each day its
// placeholder (ReportPlaceholder, where the report writes the date) with the day's stem,
// and a table of its twelve double-hours with the open point, five shu type and channel
// of each, read from ZiwuTable. korvel::rtf::WriteRtf writes the result; the report
// window reads it back with our reader, and users may edit it in a word processor.

#include "calendar/stems_branches.h"

class QTextDocument;

namespace korvel::templategen {

/// Replaces the content of document with the template of the ten days from firstDayStem.
void BuildReportTemplate(Stem firstDayStem, QTextDocument& document);

}  // namespace korvel::templategen
