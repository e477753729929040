#pragma once

class QWidget;

namespace korvel {

/// Rings a control whose style marks no focus of its own (a text view, a table) with a
/// navy frame while it holds the keyboard focus. The ring is a
/// QFocusFrame, which screen readers do not see.
void MarkFocus(QWidget* control);

}  // namespace korvel
