#pragma once

class QWidget;

namespace korvel {

struct WindowSet;

/// "Назад" of a method window: hides it and a visible help window, then shows the main
/// window, which takes a new moment.
void BackToMainWindow(QWidget* from, WindowSet& windows);

}  // namespace korvel
