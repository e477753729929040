#include "ziwu/report_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "calendar/current_moment.h"
#include "files/rich_text_file.h"
#include "formats/rtf/rtf_writer.h"
#include "widgets/controls.h"
#include "ziwu/ten_day_report.h"

namespace korvel {
namespace {

// Word and WordPad on Windows ask for text/rtf; LibreOffice and others on Linux also
// offer and take application/rtf.
constexpr std::array<const char*, 2> kRtfMimeTypes{"text/rtf", "application/rtf"};

}  // namespace

ReportWindow::ReportWindow(const CurrentMoment& moment)
    : FixedDialog(QStringLiteral("Таблица открытых точек на ближайшие 10 дней"), QSize(632, 397), TitleButtons::None,
                  Background::System),
      moment_(moment),
      reportView_(new QTextEdit(this)),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))),
      copyButton_(MakeButton(this, "copyButton", QStringLiteral("Копировать в буфер обмена"))) {
  reportView_->setObjectName(QStringLiteral("reportView"));
  reportView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Each report replaces the whole text; there is nothing a user could want to undo.
  reportView_->setUndoRedoEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copyButton_);
  buttons->addWidget(backButton_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(reportView_, 1);
  page->addLayout(buttons);
  connect(backButton_, &QPushButton::clicked, this, &ReportWindow::backRequested);
  connect(copyButton_, &QPushButton::clicked, this, &ReportWindow::copyToClipboard);
}

void ReportWindow::showReportFor(Stem firstDayStem) {
  if (!IsStem(firstDayStem)) return;
  LoadRichTextFile(*reportView_->document(), ReportTemplateName(firstDayStem));
  writeDates();
}

// The dates come from CurrentMoment, whose day stem chose the template. Taken from the
// clock, a report opened past midnight while the Ziwu window still shows the evening
// before would give each day the date of the next. The report is then read-only, with
// the caret at the start.
void ReportWindow::writeDates() {
  WriteReportDates(*reportView_->document(), ReportDates(moment_.Get()));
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
