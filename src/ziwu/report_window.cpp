#include "ziwu/report_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "calendar/clock.h"
#include "calendar/day_hour_signs.h"
#include "files/error_report.h"
#include "files/rich_text_file.h"
#include "formats/rtf/rtf_writer.h"
#include "widgets/controls.h"
#include "widgets/document_view.h"
#include "ziwu/report_document.h"
#include "ziwu/ten_day_report.h"

namespace korvel {
namespace {

// Word and WordPad on Windows ask for text/rtf; LibreOffice and others on Linux also
// offer and take application/rtf.
constexpr std::array<const char*, 2> kRtfMimeTypes{"text/rtf", "application/rtf"};

// The user's template as it stands; a filled table only the program can write.
std::unique_ptr<QTextDocument> ReportOf(Stem firstDayStem, ZiwuFill fill) {
  if (fill == ZiwuFill::None) return ReadRichTextFile(ReportTemplateName(firstDayStem));
  auto report = std::make_unique<QTextDocument>();
  BuildReportDocument(firstDayStem, fill, *report);
  report->setUndoRedoEnabled(false);
  return report;
}

}  // namespace

ReportWindow::ReportWindow(const Clock& clock, const ZiwuFill& fill)
    : FixedDialog(QStringLiteral("Таблица открытых точек на ближайшие 10 дней"), QSize(632, 397), TitleButtons::None,
                  Background::System),
      clock_(clock),
      fill_(fill),
      reportView_(new QTextEdit(this)),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))),
      copyButton_(MakeButton(this, "copyButton", QStringLiteral("Копировать в буфер обмена"))) {
  reportView_->setObjectName(QStringLiteral("reportView"));
  reportView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copyButton_);
  buttons->addWidget(backButton_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(reportView_, 1);
  page->addLayout(buttons);
  setCloseButton(backButton_);
  connect(backButton_, &QPushButton::clicked, this, &ReportWindow::backRequested);
  connect(copyButton_, &QPushButton::clicked, this, Guarded([this] { copyToClipboard(); }));
}

void ReportWindow::showReport() { showReportFrom(clock_.Now()); }

// One moment chooses the template and dates it: the Ziwu window may show an hour long
// past, but the report always begins today. It is then read-only, caret at the start.
void ReportWindow::showReportFrom(const Moment& now) {
  // Dated before it is shown, so the view lays the report out once.
  std::unique_ptr<QTextDocument> report = ReportOf(DayStem(now), fill_);
  WriteReportDates(*report, ReportDates(now));
  ShowDocument(*reportView_, std::move(report));
  reportView_->setReadOnly(true);
  reportView_->moveCursor(QTextCursor::Start);
}

// The whole report in every form a word processor or a plain editor may ask for.
void ReportWindow::copyToClipboard() {
  reportView_->selectAll();
  const QTextDocument& report = *reportView_->document();
  auto* copy = new QMimeData;
  const QByteArray rtf = rtf::WriteRtf(report);
  for (const char* type : kRtfMimeTypes) copy->setData(QString::fromLatin1(type), rtf);
  copy->setHtml(report.toHtml());
  copy->setText(report.toPlainText());
  QApplication::clipboard()->setMimeData(copy);
}

}  // namespace korvel
