#include "widgets/point_link.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "styles/colours.h"
#include "widgets/controls.h"

namespace korvel {

PointLink::PointLink(QWidget* parent, const char* name) : QLabel(parent) {
  setObjectName(QString::fromLatin1(name));
  SetTextColour(this, colours::kComputed);
  clearPoint();
}

void PointLink::showPoint(const QString& name, const QString& key) {
  key_ = name.isEmpty() ? QString() : key;
  setText(name);
  const bool link = !key_.isEmpty();
  // Underlined, so that it reads as a link beside the blue values that are not.
  QFont underlined = font();
  underlined.setUnderline(link);
  setFont(underlined);
  setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
  setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setToolTip(link ? tr("Открыть карточку точки") : QString());
  setAccessibleDescription(link ? tr("ссылка: открывает карточку точки") : QString());
}

void PointLink::follow() {
  if (!key_.isEmpty()) emit pointRequested(key_);
}

void PointLink::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!key_.isEmpty()) {
        follow();
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

void PointLink::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    follow();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void PointLink::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // Around the name, not the width the label keeps for longer ones.
  option.rect.setWidth(std::min(width(), fontMetrics().horizontalAdvance(text()) + 2));
  option.backgroundColor = palette().color(QPalette::Window);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace korvel
