#include "shell/fixed_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "shell/colours.h"

namespace korvel {
namespace {

Qt::WindowFlags FlagsFor(FixedDialog::TitleButtons buttons) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons == FixedDialog::TitleButtons::Close) flags |= Qt::WindowCloseButtonHint;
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

FixedDialog::FixedDialog(const QString& caption, QSize clientSize, TitleButtons buttons, Background background)
    : QWidget(nullptr, FlagsFor(buttons)) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  Paint(this, background);
}

void FixedDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    placed_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  if (focusOnShow_ != nullptr) focusOnShow_->setFocus();
  // A spontaneous show is the window system restoring the window, not a new showing.
  if (!event->spontaneous()) FormCreate();
}

void ShowOrRaise(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  SetTextColour(label, colour);
  return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QLabel* MakePicture(QWidget* parent, const char* name, QSize size) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(name));
  picture->setFixedSize(size);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return picture;
}

QPlainTextEdit* MakeMemo(QWidget* parent, int width) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo2"));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setFixedWidth(width);
  QFont font = memo->font();
  font.setPointSizeF(font.pointSizeF() * 0.8);
  memo->setFont(font);
  return memo;
}

void LayOutMethodColumns(QWidget* window, QLayout* left, QLayout* middle, QLayout* right) {
  auto* columns = new QHBoxLayout(window);
  columns->setContentsMargins(8, 6, 8, 8);
  columns->addLayout(left, 1);
  columns->addLayout(middle);
  columns->addLayout(right, 1);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace korvel
