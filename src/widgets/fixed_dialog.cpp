#include "widgets/fixed_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "styles/colours.h"
#include "widgets/mnemonics.h"
#include "widgets/screen_order.h"

namespace korvel {
namespace {

// What the window system's title bar and borders take around a window, which is known only
// once the window is on the screen: a window opening no larger than the screen less this
// keeps its title bar and its bottom row of buttons in view.
constexpr QSize kFrameAllowance(16, 40);
// Between a window and the one it opens beside.
constexpr int kGapBeside = 8;

QPoint centredOffset;

Qt::WindowFlags FlagsFor(FixedDialog::TitleButtons buttons, FixedDialog::Sizing sizing) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons == FixedDialog::TitleButtons::Close) flags |= Qt::WindowCloseButtonHint;
  if (sizing == FixedDialog::Sizing::Resizable) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

void Paint(QWidget* window, FixedDialog::Background background) {
  QPalette palette = window->palette();
  switch (background) {
    case FixedDialog::Background::System:
      return;
    case FixedDialog::Background::Silver:
      palette.setColor(QPalette::Window, colours::kSilver);
      break;
    case FixedDialog::Background::Grey:
      palette.setColor(QPalette::Window, colours::kGrey);
      break;
    case FixedDialog::Background::ToolTip:
      palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
      break;
  }
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

}  // namespace

FixedDialog::FixedDialog(const QString& caption, QSize designSize, TitleButtons buttons, Background background,
                         Sizing sizing)
    : QWidget(nullptr, FlagsFor(buttons, sizing)), sizing_(sizing) {
  setWindowTitle(caption);
  resize(designSize);
  Paint(this, background);
}

// The layout, activated, makes the window at least as large as its content needs at the
// fonts of this desktop; below that the design size stands.
void FixedDialog::settleSize() {
  ensurePolished();
  if (QLayout* layout = this->layout()) {
    layout->activate();
    // A text that wraps needs its lines' height at the width the window has: the least
    // height, as without wrapping texts, not the one every other widget would like.
    if (layout->hasHeightForWidth()) {
      const QMargins margins = contentsMargins();
      const int least = layout->minimumHeightForWidth(width() - margins.left() - margins.right());
      resize(width(), std::max(height(), least + margins.top() + margins.bottom()));
    }
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize room = screen != nullptr ? screen->availableGeometry().size() - kFrameAllowance : size();
  // Where the screen is smaller than the window, the window gives up the room it has
  // beyond its layout's least, and only beyond that does it scroll.
  const QSize least = minimumSize();
  if (least.width() > room.width() || least.height() > room.height()) scrollInside(room);
  resize(size().boundedTo(room).expandedTo(minimumSize()));
  if (sizing_ == Sizing::Fixed) setFixedSize(size());
}

// A screen too small for the window (a small one at 125 %, a large desktop font): what the
// window holds scrolls within as much as the screen has room for, rather than reach past
// its edge. Only then, so that a window the screen has room for stays as it is laid out.
void FixedDialog::scrollInside(QSize room) {
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("scrolledContent"));
  // No smaller than the window's layout has laid it out at this font, wrapped texts and all.
  content->setMinimumSize(minimumSize());
  // The content takes the window's layout, and with it every widget the layout places.
  content->setLayout(layout());
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scrollArea"));
  scroll->setFrameShape(QFrame::NoFrame);
  // Tab goes to the controls inside; the one that takes the focus, by Tab, the arrows or
  // the window's opening, comes into view.
  scroll->setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* focused) {
    if (focused != nullptr && scroll->isAncestorOf(focused)) scroll->ensureWidgetVisible(focused);
  });
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  // The window's own background shows through.
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroll);
  // Room for the scroll bar across the side that scrolls, where the screen has it.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  QSize scrolled = size();
  if (scrolled.height() > room.height()) scrolled.rwidth() += bar;
  if (scrolled.width() > room.width()) scrolled.rheight() += bar;
  // The least size the window's own layout set gives way to the scroll area's.
  setMinimumSize(whole->totalMinimumSize());
  resize(scrolled.boundedTo(room));
}

// Every control is in its place by the first showing, and stays there. The size is settled
// before the window system has the window, which then takes it as the window's own. A
// window not placed beside another opens in the middle of the screen.
void FixedDialog::setVisible(bool visible) {
  if (visible && !prepared_) {
    prepare();
    if (!testAttribute(Qt::WA_Moved))
      if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center() + centredOffset);
  }
  QWidget::setVisible(visible);
}

void FixedDialog::prepare() {
  prepared_ = true;
  settleSize();
  OrderTabsAsLaidOut(this, focusOnShow_);
  StackAsLaidOut(this);
  GiveMnemonics(WidgetsAsLaidOut(this));
}

// The opener's frame tells how much the window system adds around a window.
void FixedDialog::placeBeside(const QWidget* opener) {
  if (!prepared_) prepare();
  const QRect frame = opener->frameGeometry();
  const QSize margins = frame.size() - opener->size();
  const QScreen* screen = opener->screen();
  if (screen == nullptr) return;
  move(PlaceBeside(frame, size() + margins, screen->availableGeometry()));
}

void FixedDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusOnShow_ != nullptr) focusOnShow_->setFocus();
  // The styles mark the focus only once it has moved by a key; a window opened from the
  // keyboard must show at once which button Enter presses.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // A spontaneous show is the window system restoring the window, not a new showing.
  if (!event->spontaneous()) refresh();
}

void FixedDialog::pressOnKey(QKeySequence::StandardKey key, QAbstractButton* button) {
  auto* shortcut = new QShortcut(key, this);
  connect(shortcut, &QShortcut::activated, button, [button] {
    if (button->isEnabled() && button->isVisible()) button->click();
  });
}

// Only the window system's close stands for the button: the program's own closing of
// every window as it quits must not bring another window up.
void FixedDialog::closeEvent(QCloseEvent* event) {
  if (closeButton_ == nullptr || !event->spontaneous()) return QWidget::closeEvent(event);
  event->ignore();
  closeButton_->click();
}

// A push button presses on Enter only in a QDialog, and a colour button not at all: the
// window presses the focused one. A check box or a choice keeps Enter, as in a dialog.
QAbstractButton* FixedDialog::buttonFor(const QKeyEvent& key) const {
  if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) return nullptr;
  QAbstractButton* button = nullptr;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    button = qobject_cast<QAbstractButton*>(focusWidget());
    if (button != nullptr && button->isCheckable()) button = nullptr;
  } else if (key.key() == Qt::Key_Escape) {
    button = closeButton_;
  }
  return button != nullptr && button->isEnabled() ? button : nullptr;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
  if (QAbstractButton* button = buttonFor(*event))
    button->click();
  else
    QWidget::keyPressEvent(event);
}

void ShowBeside(FixedDialog* window, const QWidget* opener) {
  if (!window->isVisible() && opener != nullptr && opener->isVisible()) window->placeBeside(opener);
  ShowOrRaise(window);
}

QPoint PlaceBeside(const QRect& opener, QSize size, const QRect& screen) {
  const int right = opener.right() + 1 + kGapBeside;
  const int left = opener.left() - kGapBeside - size.width();
  const int lastX = std::max(screen.left(), screen.right() + 1 - size.width());
  const int lastY = std::max(screen.top(), screen.bottom() + 1 - size.height());
  int x = 0;
  if (right + size.width() <= screen.right() + 1)
    x = right;
  else if (left >= screen.left())
    x = left;
  else
    x = screen.right() - opener.right() >= opener.left() - screen.left() ? lastX : screen.left();
  return {std::clamp(x, screen.left(), lastX), std::clamp(opener.top(), screen.top(), lastY)};
}

void OffsetCentredWindows(QPoint offset) { centredOffset = offset; }

// A window shown anew comes up in front by itself; only one already shown is raised.
void ShowOrRaise(QWidget* window) {
  if (window->isVisible())
    window->raise();
  else
    window->show();
  window->activateWindow();
}

}  // namespace korvel
