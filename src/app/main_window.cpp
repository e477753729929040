#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <string>

#include "app/method_registry.h"
#include "calendar/date_line.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"

namespace korvel {
namespace {

// The planner's button stands under the frame of the method buttons, this far below it.
constexpr int kPlannerSpacing = 8;
// The two columns of the middle: the method buttons' frame as wide as its longest button
// needs in the system's font, the signs' groups the rest.
constexpr int kGroupsStretch = 1;
constexpr int kMethodsStretch = 0;
constexpr int kFrameMargin = 10;
// Room beside the longest method's name, which the style's own button would fit to the pixel.
constexpr int kButtonTextRoom = 12;

// The raised frame at the right that holds the method buttons, one above another.
QFrame* MethodFrame(QWidget* parent, const std::vector<QPushButton*>& methods) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
  column->setSpacing(8);
  column->addStretch();
  for (QPushButton* method : methods) {
    method->ensurePolished();
    method->setMinimumWidth(method->sizeHint().width() + kButtonTextRoom);
    column->addWidget(method);
  }
  column->addStretch();
  return frame;
}

// A button for each method, in the order of the registry.
std::vector<QPushButton*> MakeMethodButtons(QWidget* parent) {
  std::vector<QPushButton*> buttons;
  for (const MethodEntry& method : Methods()) {
    const QByteArray name = QByteArray::fromStdString(std::string(method.key)) + "Button";
    buttons.push_back(MakeButton(parent, name.constData(), MethodButtonText(method)));
  }
  return buttons;
}

// The method buttons as the frame stands them, from the top: each at its entry's row,
// which the rows of all entries fill without a gap.
std::vector<QPushButton*> InFrameOrder(const std::vector<QPushButton*>& buttons) {
  const std::span<const MethodEntry> methods = Methods();
  std::vector<QPushButton*> inFrame(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i)
    inFrame.at(static_cast<std::size_t>(methods[i].buttonRow)) = buttons[i];
  return inFrame;
}

// The planner's button under the frame, right below the method buttons; its width is
// theirs once the window is laid out.
QHBoxLayout* PlannerRow(QPushButton* planner, const QFrame* methods) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(planner);
  row->addSpacing(kFrameMargin + methods->frameWidth());
  return row;
}

}  // namespace

MainWindow::MainWindow(MomentTicker& ticker, DateRefusal refuse)
    : FixedDialog(tr("Ломеран"), QSize(540, 270), TitleButtons::Close, Background::System),
      ticker_(ticker),
      refuse_(std::move(refuse)),
      signs_(this),
      todayLabel_(MakeLabel(this, "todayLabel", QString(), palette().color(QPalette::WindowText))),
      methodButtons_(MakeMethodButtons(this)),
      plannerButton_(MakeButton(this, "plannerButton", tr("Когда открыта точка"))),
      settingsButton_(MakeButton(this, "settingsButton", tr("Настройки…"))),
      aboutButton_(MakeButton(this, "aboutButton", tr("О программе"))),
      exitButton_(MakeButton(this, "exitButton", tr("Выход"))) {
  // The window grows by the planner's button and nothing else, so the rest stays where it was.
  plannerButton_->ensurePolished();
  resize(width(), height() + plannerButton_->sizeHint().height() + kPlannerSpacing);
  QLabel* today = MakeLabel(this, "todayHeading", tr("СЕГОДНЯ"), palette().color(QPalette::WindowText));
  SetBold(today);

  auto* groups = new QVBoxLayout;
  groups->addWidget(signs_.dayGroup());
  groups->addWidget(signs_.hourGroup());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(settingsButton_);
  buttons->addWidget(aboutButton_);
  buttons->addStretch();
  buttons->addWidget(exitButton_);

  auto* page = new QVBoxLayout(this);
  page->addWidget(today);
  page->addWidget(todayLabel_);
  QFrame* methods = MethodFrame(this, InFrameOrder(methodButtons_));
  auto* middle = new QHBoxLayout;
  middle->addLayout(groups, kGroupsStretch);
  middle->addWidget(methods, kMethodsStretch);
  page->addLayout(middle);
  page->addSpacing(kPlannerSpacing);
  page->addLayout(PlannerRow(plannerButton_, methods));
  page->addStretch();
  page->addLayout(buttons);

  for (std::size_t i = 0; i < methodButtons_.size(); ++i)
    connect(methodButtons_[i], &QPushButton::clicked, this, [this, i] { emit methodRequested(static_cast<int>(i)); });
  connect(plannerButton_, &QPushButton::clicked, this, &MainWindow::plannerRequested);
  connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::settingsRequested);
  // Ctrl+, opens the settings, as in most programs of both systems.
  auto* settingsShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
  connect(settingsShortcut, &QShortcut::activated, this, &MainWindow::settingsRequested);
  connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::aboutRequested);
  connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::refresh() { showPresent(ticker_.take()); }

void MainWindow::followClock(const MomentTicker::Tick& tick) {
  if (tick.newDoubleHour)
    showPresent(tick.reading);
  else if (acceptYear(tick.reading))
    showDateLine(tick.reading);
}

void MainWindow::showPresent(const TimeSource::Reading& reading) {
  if (!acceptYear(reading)) return;
  showDateLine(reading);
  signs_.fill(reading.signs());
}

// The guard's message is told once: the program ends after it.
bool MainWindow::acceptYear(const TimeSource::Reading& reading) {
  if (dateRefused_) return false;
  const auto message = DateGuardText(reading.signs().year);
  if (!message) return true;
  dateRefused_ = true;
  refuse_(*message);
  return false;
}

void MainWindow::showDateLine(const TimeSource::Reading& reading) {
  todayLabel_->setText(QString::fromStdString(DateLine(reading.clock, reading.solar)));
}

WindowReads MainWindowReads() {
  WindowReads reads;
  reads.addSignPictures();
  return reads;
}

// Only a laid-out window knows how wide the method buttons are.
void MainWindow::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  plannerButton_->setFixedWidth(methodButtons_.front()->width());
}

void MainWindow::paintEvent(QPaintEvent* event) {
  FixedDialog::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  emit firstFramePainted();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace korvel
