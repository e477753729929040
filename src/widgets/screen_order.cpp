#include "widgets/screen_order.h"

#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace korvel {
namespace {

bool IsControl(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

void CollectFrom(const QLayout* layout, QList<QWidget*>& widgets);

// A control stands for itself; a container gives what its own layout places after it,
// or, without a layout, its children in the order they were made.
void CollectFrom(QWidget* widget, QList<QWidget*>& widgets) {
  widgets << widget;
  if (IsControl(widget)) return;
  if (widget->layout() != nullptr) return CollectFrom(widget->layout(), widgets);
  for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) CollectFrom(child, widgets);
}

// A grid holds its items in the order they were added; the screen reads it row by row.
QList<QLayoutItem*> ItemsOnScreen(const QLayout* layout) {
  QList<QLayoutItem*> items;
  for (int i = 0; i < layout->count(); ++i) items << layout->itemAt(i);
  if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
    const auto cellOf = [grid](const QLayoutItem* item) {
      int row = 0;
      int column = 0;
      int rowSpan = 0;
      int columnSpan = 0;
      grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
      return std::pair(row, column);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const QLayoutItem* a, const QLayoutItem* b) { return cellOf(a) < cellOf(b); });
  }
  return items;
}

void CollectFrom(const QLayout* layout, QList<QWidget*>& widgets) {
  for (QLayoutItem* item : ItemsOnScreen(layout)) {
    if (QWidget* widget = item->widget())
      CollectFrom(widget, widgets);
    else if (const QLayout* nested = item->layout())
      CollectFrom(nested, widgets);
  }
}

}  // namespace

QList<QWidget*> WidgetsAsLaidOut(const QWidget* window) {
  QList<QWidget*> widgets;
  if (window->layout() != nullptr) CollectFrom(window->layout(), widgets);
  return widgets;
}

void OrderTabsAsLaidOut(QWidget* window, QWidget* first) {
  QList<QWidget*> stops = WidgetsAsLaidOut(window);
  stops.removeIf([](const QWidget* widget) { return !IsControl(widget); });
  if (const qsizetype start = stops.indexOf(first); start > 0)
    std::rotate(stops.begin(), stops.begin() + start, stops.end());
  for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// Raising a widget moves it to the end of its parent's children; raised one after
// another in the order of the screen, they stand in that order. Laid out side by side,
// none covers another, so nothing on the screen changes.
void StackAsLaidOut(QWidget* window) {
  for (QWidget* widget : WidgetsAsLaidOut(window)) widget->raise();
}

}  // namespace korvel
