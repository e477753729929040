#pragma once

class QWidget;

namespace korvel {

/// A raised frame around one control, as the headings and labels of the tables stand.
/// The frame carries the given objectName and takes the control as its only child.
QWidget* Bevel(QWidget* parent, const char* name, QWidget* inside);

}  // namespace korvel
