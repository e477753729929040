#pragma once

class QPlainTextEdit;
class QWidget;

namespace korvel {

/// Where a point's description is shown, which decides the box's font and scrolling.
enum class DescriptionPlace {
  /// The middle column of a method window, beneath the pictures: a smaller font so that
  /// a whole description fits, and no scroll bars.
  MethodWindow,
  /// The point card: the window's own font, with a vertical scroll bar.
  PointCard,
};

/// The box that shows a point's description, named "descriptionBox": editable and
/// word-wrapped, never scrolled sideways.
QPlainTextEdit* MakeDescriptionBox(QWidget* parent, DescriptionPlace place);

}  // namespace korvel
