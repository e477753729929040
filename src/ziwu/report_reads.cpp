#include "ziwu/report_reads.h"

#include <QString>

#include "calendar/stems_branches.h"
#include "ziwu/ten_day_report.h"

namespace korvel {

WindowReads ReportWindowReads() {
  WindowReads reads;
  for (const StemRow& stem : kStems) reads.addDataFile(ReportTemplateName(stem.stem).toStdString());
  // The English edition reads its own where they are, and the Russian ones otherwise:
  // one missing is no fault, one there must be whole.
  for (const StemRow& stem : kStems)
    if (const QString own = ReportTemplateToRead(stem.stem); own != ReportTemplateName(stem.stem))
      reads.addDataFile(own.toStdString());
  return reads;
}

}  // namespace korvel
