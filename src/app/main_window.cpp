#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/date_line.h"
#include "app/time_source.h"
#include "calendar/current_moment.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"

namespace korvel {
namespace {

// The raised frame at the right that holds the method buttons, one above another.
QFrame* MethodFrame(QWidget* parent, std::initializer_list<QPushButton*> methods) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(8);
  column->addStretch();
  for (QPushButton* method : methods) column->addWidget(method);
  column->addStretch();
  return frame;
}

}  // namespace

MainWindow::MainWindow(CurrentMoment& moment, const TimeSource& time, DateRefusal refuse)
    : FixedDialog(QStringLiteral("Ломеран"), QSize(540, 270), TitleButtons::Close, Background::System),
      moment_(moment),
      time_(time),
      refuse_(std::move(refuse)),
      signs_(this),
      todayLabel_(MakeLabel(this, "todayLabel", QString(), palette().color(QPalette::WindowText))),
      ziwuButton_(MakeButton(this, "ziwuButton", QStringLiteral("Цзы-У по «небесным стволам»"))),
      tortoiseButton_(MakeButton(this, "tortoiseButton", QStringLiteral("Метод Священной черепахи"))),
      naziButton_(MakeButton(this, "naziButton", QStringLiteral("Цзы-У по «земным ветвям»"))),
      feitengButton_(MakeButton(this, "feitengButton", QStringLiteral("Восемь методов Фэй-тэн"))),
      aboutButton_(MakeButton(this, "aboutButton", QStringLiteral("О программе"))),
      exitButton_(MakeButton(this, "exitButton", QStringLiteral("Выход"))) {
  QLabel* today = MakeLabel(this, "todayHeading", QStringLiteral("СЕГОДНЯ"), palette().color(QPalette::WindowText));
  SetBold(today);

  auto* groups = new QVBoxLayout;
  groups->addWidget(signs_.dayGroup());
  groups->addWidget(signs_.hourGroup());
  auto* middle = new QHBoxLayout;
  middle->addLayout(groups, 3);
  middle->addWidget(MethodFrame(this, {ziwuButton_, naziButton_, tortoiseButton_, feitengButton_}), 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(aboutButton_);
  buttons->addWidget(exitButton_);
  buttons->addStretch();

  auto* page = new QVBoxLayout(this);
  page->addWidget(today);
  page->addWidget(todayLabel_);
  page->addLayout(middle);
  page->addStretch();
  page->addLayout(buttons);

  connect(ziwuButton_, &QPushButton::clicked, this, &MainWindow::ziwuRequested);
  connect(tortoiseButton_, &QPushButton::clicked, this, &MainWindow::tortoiseRequested);
  connect(naziButton_, &QPushButton::clicked, this, &MainWindow::naziRequested);
  connect(feitengButton_, &QPushButton::clicked, this, &MainWindow::feitengRequested);
  connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::aboutRequested);
  connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::refresh() {
  const TimeSource::Reading now = time_.Read();
  moment_.store(now.signs());
  if (const auto message = DateGuardMessage(now.signs().year)) {
    dateRefused_ = true;
    refuse_(Utf8(*message));
    return;
  }
  todayLabel_->setText(QString::fromStdString(DateLine(now.clock, now.solar)));
  signs_.fill(moment_.get());
}

WindowReads MainWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  return reads;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace korvel
