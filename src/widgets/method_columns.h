#pragma once

class QLayout;
class QVBoxLayout;
class QWidget;

namespace korvel {

class PointView;

/// Where a method window shows the point's characters: atop the middle column, or in a
/// group of its own at the left.
enum class CharactersPlace { AboveLocation, Elsewhere };

/// The middle column: the point's pictures, then its description, which takes the height
/// that is left.
QVBoxLayout* PointColumn(const PointView& point, CharactersPlace characters);

/// The three columns of a method window: signs and point at the left, pictures and
/// description in the middle, the following double-hours at the right. The side columns
/// get fixed widths, each its widest content and half the room the window's design size
/// leaves (none when a large font needs more, and the window widens), so the layout never
/// moves with what the window shows. Call it once every label has reserved
/// the width of its widest text.
void LayOutMethodColumns(QWidget* window, QLayout* left, QLayout* middle, QLayout* right);

}  // namespace korvel
