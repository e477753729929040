#pragma once

class QWidget;

namespace korvel {

struct WindowSet;

/// "Назад" of a reference table: hides the table, then the point card and the help
/// window if they are visible, and shows the method window the table belongs to, which
/// refreshes itself.
void BackToMethodWindow(QWidget* table, WindowSet& windows, QWidget* methodWindow);

}  // namespace korvel
