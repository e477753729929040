#pragma once

#include <QList>

class QWidget;

namespace korvel {

/// Underlines one letter of each push button among `widgets` (a window's, in the order of
/// its screen) for Alt and that letter: the first letter of a word not taken by a button
/// before it, else its first letter not taken. No two buttons of a window share a letter,
/// and what the buttons say is unchanged. A button that has its own keeps it.
void GiveMnemonics(const QList<QWidget*>& widgets);

}  // namespace korvel
