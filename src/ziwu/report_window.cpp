#include "ziwu/report_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "calendar/clock.h"
#include "files/error_report.h"
#include "output/clipboard_copy.h"
#include "output/print_preview.h"
#include "widgets/controls.h"
#include "widgets/document_view.h"
#include "widgets/focus_mark.h"
#include "ziwu/report_document.h"

namespace korvel {

ReportWindow::ReportWindow(const Clock& clock, const DoubleHourTimes& times, const ReadingChoices& readings)
    : FixedDialog(tr("Таблица открытых точек на ближайшие 10 дней"), QSize(632, 397), TitleButtons::None,
                  Background::System, Sizing::Resizable),
      clock_(clock),
      times_(times),
      readings_(readings),
      reportView_(new QTextEdit(this)),
      backButton_(MakeButton(this, "backButton", tr("Назад"))),
      copyButton_(MakeButton(this, "copyButton", tr("Копировать"))),
      printButton_(MakeButton(this, "printButton", tr("Печать…"))),
      saveButton_(MakeButton(this, "saveButton", tr("Сохранить…"))) {
  reportView_->setObjectName(QStringLiteral("reportView"));
  reportView_->setAccessibleName(tr("Таблица на 10 дней"));
  reportView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reportView_->setTabChangesFocus(true);
  MarkFocus(reportView_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyButton_);
  buttons->addWidget(printButton_);
  buttons->addWidget(saveButton_);
  buttons->addStretch(1);
  buttons->addWidget(backButton_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(reportView_, 1);
  page->addLayout(buttons);
  setCloseButton(backButton_);
  pressOnKey(QKeySequence::Copy, copyButton_);
  pressOnKey(QKeySequence::Print, printButton_);
  pressOnKey(QKeySequence::Save, saveButton_);
  connect(backButton_, &QPushButton::clicked, this, &ReportWindow::backRequested);
  connect(copyButton_, &QPushButton::clicked, this, Guarded([this] { copyToClipboard(); }));
  connect(printButton_, &QPushButton::clicked, this, Guarded([this] { print(); }));
  connect(saveButton_, &QPushButton::clicked, this, Guarded([this] { save(); }));
}

void ReportWindow::showReport() { showReportFrom(clock_.now()); }

void ReportWindow::followPresent() {
  const Moment now = clock_.now();
  if (TenDayReportPeriod(now) != period_) showReportFrom(now);
}

// One moment chooses the template and dates it: the Ziwu window may show an hour long
// past, but the report always begins today. It is then read-only, caret at the start.
void ReportWindow::showReportFrom(const Moment& now) {
  // Dated before it is shown, so the view lays the report out once.
  ShowDocument(*reportView_, TenDayReport(now, ZiwuFillIn(readings_), times_));
  period_ = TenDayReportPeriod(now);
  fileName_ = TenDayReportFileName(now);
  reportView_->setReadOnly(true);
  reportView_->moveCursor(QTextCursor::Start);
}

// The whole report in every form a word processor or a plain editor may ask for.
void ReportWindow::copyToClipboard() {
  reportView_->selectAll();
  CopyDocument(*reportView_->document());
}

void ReportWindow::print() { PreviewAndPrint(this, *reportView_->document(), period_, fileName_); }

void ReportWindow::save() {
  static const std::vector<OfferedFormat> kFormats{
      {SavedFormat::Pdf, "PDF (*.pdf)", "pdf"},
      {SavedFormat::Rtf, "RTF (*.rtf)", "rtf"},
      {SavedFormat::Html, "HTML (*.html)", "html"},
  };
  const auto place = AskWhereToSave(this, tr("Сохранить таблицу"), tr("Таблица открытых точек"), kFormats);
  if (place) SaveDocument(*reportView_->document(), place->format, place->path, period_);
}

}  // namespace korvel
