#include "ziwu/Unit_ReportDays.h"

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
#include "formats/rtf/rtf_writer.h"
#include "shell/rich_text_file.h"
#include "shell/window_set.h"
#include "ziwu/Unit_ZiWu.h"
#include "ziwu/ten_day_report.h"

namespace korvel {

namespace {

/// Day_01 … Day_10 by the stem of the first day.
constexpr std::array<void (TReportDays::*)(), kStemCount> kDays{
    &TReportDays::Day_01, &TReportDays::Day_02, &TReportDays::Day_03, &TReportDays::Day_04, &TReportDays::Day_05,
    &TReportDays::Day_06, &TReportDays::Day_07, &TReportDays::Day_08, &TReportDays::Day_09, &TReportDays::Day_10};

// Word and WordPad on Windows ask for text/rtf; LibreOffice and others on Linux also
// offer and take application/rtf.
constexpr std::array<const char*, 2> kRtfMimeTypes{"text/rtf", "application/rtf"};

}  // namespace

TReportDays::TReportDays(WindowSet& windows, const CurrentMoment& moment)
    : FixedDialog(QStringLiteral("Таблица открытых точек на ближайшие 10 дней"), QSize(632, 397), TitleButtons::None,
                  Background::System),
      RichEdit1(new QTextEdit(this)),
      Button1(MakeButton(this, "Button1", QStringLiteral("Назад"))),
      Button2(MakeButton(this, "Button2", QStringLiteral("Копировать в буфер обмена"))),
      windows_(windows),
      moment_(moment) {
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Each report replaces the whole text; there is nothing a user could want to undo.
  RichEdit1->setUndoRedoEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);
  auto* page = new QVBoxLayout(this);
  page->addWidget(RichEdit1, 1);
  page->addLayout(buttons);
  connect(Button1, &QPushButton::clicked, this, &TReportDays::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TReportDays::Button2Click);
}

void TReportDays::ShowReportFor(Stem dayStem) {
  if (IsStem(dayStem)) (this->*kDays[static_cast<std::size_t>(dayStem - 1)])();
}

void TReportDays::Day_01() { Day(1); }
void TReportDays::Day_02() { Day(2); }
void TReportDays::Day_03() { Day(3); }
void TReportDays::Day_04() { Day(4); }
void TReportDays::Day_05() { Day(5); }
void TReportDays::Day_06() { Day(6); }
void TReportDays::Day_07() { Day(7); }
void TReportDays::Day_08() { Day(8); }
void TReportDays::Day_09() { Day(9); }
void TReportDays::Day_10() { Day(10); }

void TReportDays::Day(Stem firstDayStem) {
  LoadRichTextFile(RichEdit1, ReportTemplateName(firstDayStem));
  CreateReport();
}

// The dates come from CurrentMoment, whose day stem chose the template. Taken from the
// clock, a report opened past midnight while the Ziwu window still shows the evening
// before would give each day the date of the next.
void TReportDays::CreateReport() {
  WriteReportDates(*RichEdit1->document(), ReportDates(moment_.Get()));
  RichEdit1->setReadOnly(true);
  RichEdit1->moveCursor(QTextCursor::Start);
}

void TReportDays::Button1Click() {
  hide();
  ShowOrRaise(windows_.ZiWu);
}

// The whole report in every form a word processor or a plain editor may ask for.
void TReportDays::Button2Click() {
  RichEdit1->selectAll();
  const QTextDocument& report = *RichEdit1->document();
  auto* copy = new QMimeData;
  const QByteArray rtf = rtf::WriteRtf(report);
  for (const char* type : kRtfMimeTypes) copy->setData(QString::fromLatin1(type), rtf);
  copy->setHtml(report.toHtml());
  copy->setText(report.toPlainText());
  QApplication::clipboard()->setMimeData(copy);
}

}  // namespace korvel
