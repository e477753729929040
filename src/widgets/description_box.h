#pragma once

class QPlainTextEdit;
class QString;
class QWidget;

namespace korvel {

/// Where a point's description is shown, which decides the box's width.
enum class DescriptionPlace {
  /// The middle column of a method window, beneath the pictures.
  MethodWindow,
  /// The point card.
  PointCard,
};

/// The box that shows a point's description, named "descriptionBox" and read out as
/// «Описание точки»: editable and word-wrapped, never scrolled sideways. A vertical scroll
/// bar appears as soon as the text does not fit, so the end of every description can be
/// read. Its font is the window's, at least 9 pt, with the Han characters in the first
/// of the named Chinese faces the computer has. Tab leaves it, as it leaves every other
/// control, and a ring marks its focus.
QPlainTextEdit* MakeDescriptionBox(QWidget* parent, DescriptionPlace place);

/// Replaces the box's text, scrolled to its start.
void ShowDescription(QPlainTextEdit* box, const QString& text);

}  // namespace korvel
