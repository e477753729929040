#include "widgets/colour_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>
#include <limits>
#include <optional>

#include "styles/colours.h"

namespace korvel {
namespace {

constexpr int kPadding = 4;
// The focus frame stands this far inside the cell's edge, clear of the table's spacing.
constexpr int kFocusInset = 2;
// Darker than the windows' silver, so that a pressed cell stands out from the table.
const QColor kPressed{0x80, 0x80, 0x80};

// The faces live in the palette, where a test or a theme can read them: at rest the
// button's own colours, under the pointer the highlight, pressed the dark shade.
QPalette FacePalette(QPalette palette) {
  palette.setColor(QPalette::Button, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Highlight, colours::kNavy);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Dark, kPressed);
  return palette;
}

// How far a cell lies from `from` in a direction: along it, then across it. A cell that
// does not overlap `from` across the direction (another row for Left and Right, another
// column for Up and Down) is not in that direction at all.
struct Distance {
  int along = std::numeric_limits<int>::max();
  int across = std::numeric_limits<int>::max();
  bool operator<(const Distance& other) const {
    return along != other.along ? along < other.along : across < other.across;
  }
};

std::optional<Distance> DistanceTo(const QRect& from, const QRect& to, Qt::Key direction) {
  const bool horizontal = direction == Qt::Key_Left || direction == Qt::Key_Right;
  const bool overlaps = horizontal ? from.top() <= to.bottom() && to.top() <= from.bottom()
                                   : from.left() <= to.right() && to.left() <= from.right();
  const QPoint step = to.center() - from.center();
  const int along = horizontal ? step.x() : step.y();
  const bool ahead = direction == Qt::Key_Right || direction == Qt::Key_Down ? along > 0 : along < 0;
  if (!overlaps || !ahead) return std::nullopt;
  return Distance{std::abs(along), std::abs(horizontal ? step.y() : step.x())};
}

}  // namespace

ColourButton::ColourButton(QWidget* parent, const QString& name, const QString& caption) : QAbstractButton(parent) {
  setObjectName(name);
  setText(caption);
  setPalette(FacePalette(palette()));
  // Repaint on entering and leaving, for the navy face under the pointer.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ColourButton::sizeHint() const {
  return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2 * kPadding, kPadding);
}

// A table of cells widens with its font rather than cut the names.
QSize ColourButton::minimumSizeHint() const { return sizeHint(); }

ColourButton::Face ColourButton::face(Look look) const {
  switch (look) {
    case Look::UnderPointer:
      return {palette().color(QPalette::Highlight), palette().color(QPalette::HighlightedText)};
    case Look::Pressed:
      return {palette().color(QPalette::Dark), palette().color(QPalette::ButtonText)};
    case Look::AtRest:
      break;
  }
  return {palette().color(QPalette::Button), palette().color(QPalette::ButtonText)};
}

ColourButton::Look ColourButton::look() const {
  if (isDown()) return Look::Pressed;
  return underMouse() ? Look::UnderPointer : Look::AtRest;
}

void ColourButton::paintEvent(QPaintEvent*) {
  const Face shown = face(look());
  QPainter painter(this);
  painter.fillRect(rect(), shown.background);
  painter.setPen(shown.caption);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    painter.setPen(QPen(shown.caption, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
  }
}

// Space presses the cell as any button; Enter is the window's (FixedDialog). The arrows
// walk the table, and at its edge the key goes on to the window.
void ColourButton::keyPressEvent(QKeyEvent* event) {
  const auto key = static_cast<Qt::Key>(event->key());
  if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
    return QAbstractButton::keyPressEvent(event);
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (ColourButton* next = neighbour(key)) {
        next->makeCurrent();
        next->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      } else {
        event->ignore();
      }
      return;
    default:
      return QAbstractButton::keyPressEvent(event);
  }
}

// Coming from outside by Tab or Shift+Tab, the focus goes on to the table's current cell.
void ColourButton::focusInEvent(QFocusEvent* event) {
  const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (ColourButton* current = currentCell(); byTab && !current_ && current != nullptr && current != this) {
    current->makeCurrent();
    current->setFocus(event->reason());
    return;
  }
  makeCurrent();
  QAbstractButton::focusInEvent(event);
}

// Tab passes over the rest of the table to the next control of the window that takes it.
bool ColourButton::focusNextPrevChild(bool next) {
  const QList<ColourButton*> cells = table();
  QWidget* widget = this;
  do {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
  } while (widget != this && (cells.contains(widget) || widget->window() != window() ||
                              !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || !widget->isEnabled()));
  if (widget != this) widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

QList<ColourButton*> ColourButton::table() const {
  if (parentWidget() == nullptr) return {const_cast<ColourButton*>(this)};
  return parentWidget()->findChildren<ColourButton*>(Qt::FindDirectChildrenOnly);
}

ColourButton* ColourButton::currentCell() const {
  ColourButton* first = nullptr;
  for (ColourButton* cell : table()) {
    if (!cell->isVisible() || !cell->isEnabled()) continue;
    if (cell->current_) return cell;
    if (first == nullptr) first = cell;
  }
  return first;
}

void ColourButton::makeCurrent() {
  for (ColourButton* cell : table()) cell->current_ = cell == this;
}

// The nearest cell of the same table in that direction, if any.
ColourButton* ColourButton::neighbour(Qt::Key direction) const {
  if (parentWidget() == nullptr) return nullptr;
  ColourButton* nearest = nullptr;
  Distance best;
  for (ColourButton* cell : parentWidget()->findChildren<ColourButton*>(Qt::FindDirectChildrenOnly)) {
    if (cell == this || !cell->isVisible() || !cell->isEnabled()) continue;
    const std::optional<Distance> distance = DistanceTo(geometry(), cell->geometry(), direction);
    if (distance && *distance < best) {
      best = *distance;
      nearest = cell;
    }
  }
  return nearest;
}

}  // namespace korvel
