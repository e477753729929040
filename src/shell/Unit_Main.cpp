#include "shell/Unit_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/clock.h"
#include "calendar/current_moment.h"
#include "shell/Unit_about.h"
#include "shell/colours.h"
#include "shell/date_line.h"
#include "shell/headed_frame.h"
#include "shell/utf8.h"
#include "shell/window_set.h"
#include "tortoise/Unit_LingGui.h"
#include "ziwu/Unit_ZiWu.h"

namespace korvel {
namespace {

constexpr SignsCaptionNames kCaptionNames{"StaticText4", "StaticText1", "StaticText2",
                                          "StaticText3", "StaticText7", "StaticText6"};

// The raised frame at the right that holds the two method buttons.
QFrame* MethodFrame(QWidget* parent, QPushButton* ziwu, QPushButton* tortoise) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(10, 10, 10, 10);
  column->addStretch();
  column->addWidget(ziwu);
  column->addSpacing(8);
  column->addWidget(tortoise);
  column->addStretch();
  return frame;
}

}  // namespace

TMainForm::TMainForm(WindowSet& windows, CurrentMoment& moment, const Clock& clock, DateRefusal refuse)
    : FixedDialog(QStringLiteral("Ломеран"), QSize(540, 270), TitleButtons::Close, Background::System),
      Label_Today(MakeLabel(this, "Label_Today", QString(), palette().color(QPalette::WindowText))),
      Button3(MakeButton(this, "Button3", QStringLiteral("Цзы-У по «небесным стволам»"))),
      Button5(MakeButton(this, "Button5", QStringLiteral("Метод Священной черепахи"))),
      AboutButton(MakeButton(this, "AboutButton", QStringLiteral("О программе"))),
      Button1(MakeButton(this, "Button1", QStringLiteral("Выход"))),
      windows_(windows),
      moment_(moment),
      clock_(clock),
      refuse_(std::move(refuse)),
      signs_(this, kCaptionNames) {
  QLabel* today = MakeLabel(this, "StaticText5", QStringLiteral("СЕГОДНЯ"), palette().color(QPalette::WindowText));
  SetBold(today);

  auto* groups = new QVBoxLayout;
  groups->addWidget(signs_.dayGroup());
  groups->addWidget(signs_.hourGroup());
  auto* middle = new QHBoxLayout;
  middle->addLayout(groups, 3);
  middle->addWidget(MethodFrame(this, Button3, Button5), 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(AboutButton);
  buttons->addWidget(Button1);
  buttons->addStretch();

  auto* page = new QVBoxLayout(this);
  page->addWidget(today);
  page->addWidget(Label_Today);
  page->addLayout(middle);
  page->addStretch();
  page->addLayout(buttons);

  connect(Button3, &QPushButton::clicked, this, &TMainForm::Button3Click);
  connect(Button5, &QPushButton::clicked, this, &TMainForm::Button5Click);
  connect(AboutButton, &QPushButton::clicked, this, &TMainForm::AboutButtonClick);
  connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
}

void TMainForm::FormCreate() {
  const Moment now = clock_.Now();
  moment_.Store(now);
  if (const auto message = DateGuardMessage(now.year)) {
    dateRefused_ = true;
    refuse_(Utf8(*message));
    return;
  }
  Label_Today->setText(QString::fromStdString(TodayText(now.day, now.month, now.year, now.hour, now.minute)));
  PrintZhiGan();
}

void TMainForm::PrintZhiGan() { signs_.Print(moment_.Get()); }

void TMainForm::OpenInstead(QWidget* window) {
  hide();
  ShowOrRaise(window);
}

void TMainForm::Button3Click() { OpenInstead(windows_.ZiWu); }
void TMainForm::Button5Click() { OpenInstead(windows_.LingGui); }
void TMainForm::AboutButtonClick() { OpenInstead(windows_.AboutBox); }
void TMainForm::Button1Click() { close(); }

void TMainForm::FormClose() { QApplication::quit(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  event->accept();
  FormClose();
}

}  // namespace korvel
