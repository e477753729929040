#pragma once

#include <Qt>

class QColor;
class QLabel;
class QString;
class QWidget;

namespace korvel {

/// A raised frame around one control, as the headings and labels of the tables stand.
/// The frame carries the given objectName and takes the control as its only child.
QWidget* RaisedFrame(QWidget* parent, const char* name, QWidget* inside);

/// A table's label in its raised frame.
struct FramedLabel {
  QWidget* frame;
  QLabel* label;
};

/// A label in a raised frame, named name + "Label" and name + "Frame".
FramedLabel MakeFramedLabel(QWidget* parent, const QString& name, const QString& text, const QColor& colour,
                            Qt::Alignment alignment);

}  // namespace korvel
