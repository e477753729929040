#include "ziwu/report_document.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "calendar/day_hour_signs.h"
#include "files/rich_text_file.h"
#include "ziwu/ten_day_report.h"

namespace korvel {
namespace {

void MarkHeaderRows(QTextDocument& report) {
  for (QTextFrame::iterator it = report.rootFrame()->begin(); !it.atEnd(); ++it) {
    auto* table = qobject_cast<QTextTable*>(it.currentFrame());
    if (table == nullptr || table->rows() < 2) continue;
    QTextTableFormat format = table->format();
    format.setHeaderRowCount(1);
    table->setFormat(format);
  }
}

}  // namespace

std::unique_ptr<QTextDocument> TenDayReport(const Moment& now) {
  std::unique_ptr<QTextDocument> report = ReadRichTextFile(ReportTemplateName(DayStem(now)));
  WriteReportDates(*report, ReportDates(now));
  MarkHeaderRows(*report);
  return report;
}

QString TenDayReportPeriod(const Moment& now) {
  const ReportDateList dates = ReportDates(now);
  const QString format = QStringLiteral("dd.MM.yyyy");
  return dates.front().toString(format) + QStringLiteral(" — ") + dates.back().toString(format);
}

}  // namespace korvel
