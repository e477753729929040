#pragma once

#include <QList>

class QWidget;

namespace korvel {

/// The controls of a window that Tab stops at, in the order its layouts place them on the
/// screen: a column top to bottom, a row left to right, a grid row by row, each nested
/// layout and each container where it stands. Every window is laid out in such columns
/// and rows, so this is the order of the screen, whatever order the controls were made in.
QList<QWidget*> TabStopsAsLaidOut(const QWidget* window);

/// Makes Tab follow TabStopsAsLaidOut, the whole circle starting at `first` (when given),
/// so that the control holding the focus when the window opens also comes first.
void OrderTabsAsLaidOut(QWidget* window, QWidget* first);

}  // namespace korvel
