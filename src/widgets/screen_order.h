#pragma once

#include <QList>

class QWidget;

namespace korvel {

/// The widgets a window's layouts place, in the order of the screen: a column top to
/// bottom, a row left to right, a grid row by row, a container before what it holds. A
/// control (a widget that takes the focus) is one widget, whatever it is made of. Every
/// window is laid out in such columns and rows, so this is the order of the screen,
/// whatever order the widgets were made in.
QList<QWidget*> WidgetsAsLaidOut(const QWidget* window);

/// Makes Tab follow the controls among WidgetsAsLaidOut, the whole circle starting at
/// `first` (when given), so that the control holding the focus when the window opens
/// also comes first.
void OrderTabsAsLaidOut(QWidget* window, QWidget* first);

/// Puts every parent's children in the order of the screen, which is the order a screen
/// reader walks them in; widgets that no layout places (a frame's heading) come first.
void StackAsLaidOut(QWidget* window);

}  // namespace korvel
