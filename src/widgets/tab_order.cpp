#include "widgets/tab_order.h"

#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace korvel {
namespace {

void CollectFrom(const QLayout* layout, QList<QWidget*>& stops);

bool IsTabStop(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// A control is a stop of its own; a container gives its stops in its own layout's
// order, or, without a layout, in the order they were made.
void CollectFrom(QWidget* widget, QList<QWidget*>& stops) {
  if (IsTabStop(widget)) {
    stops << widget;
  } else if (widget->layout() != nullptr) {
    CollectFrom(widget->layout(), stops);
  } else {
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) CollectFrom(child, stops);
  }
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

void CollectFrom(const QLayout* layout, QList<QWidget*>& stops) {
  for (QLayoutItem* item : ItemsOnScreen(layout)) {
    if (QWidget* widget = item->widget())
      CollectFrom(widget, stops);
    else if (const QLayout* nested = item->layout())
      CollectFrom(nested, stops);
  }
}

}  // namespace

QList<QWidget*> TabStopsAsLaidOut(const QWidget* window) {
  QList<QWidget*> stops;
  if (window->layout() != nullptr) CollectFrom(window->layout(), stops);
  return stops;
}

void OrderTabsAsLaidOut(QWidget* window, QWidget* first) {
  QList<QWidget*> stops = TabStopsAsLaidOut(window);
  if (const qsizetype start = stops.indexOf(first); start > 0)
    std::rotate(stops.begin(), stops.begin() + start, stops.end());
  for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace korvel
