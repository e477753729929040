#pragma once

class QLayout;
class QWidget;

namespace korvel {

/// The three columns of a method window: signs and point at the left, pictures and
/// description in the middle, the following double-hours at the right.
void LayOutMethodColumns(QWidget* window, QLayout* left, QLayout* middle, QLayout* right);

}  // namespace korvel
