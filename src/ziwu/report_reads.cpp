#include "ziwu/report_reads.h"

#include <QString>

#include "calendar/stems_branches.h"
#include "ziwu/ten_day_report.h"

namespace korvel {

WindowReads ReportWindowReads() {
  WindowReads reads;
  for (const StemRow& stem : kStems) reads.addDataFile(ReportTemplateName(stem.stem).toStdString());
  return reads;
}

}  // namespace korvel
