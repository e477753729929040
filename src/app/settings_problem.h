#pragma once

class QString;
class QWidget;

namespace korvel {

/// Tells once, in a message box over `parent` as soon as the event loop runs, that the
/// settings could not all be read and the defaults stand in for what could not.
void ShowSettingsProblem(QWidget* parent, const QString& problem);

}  // namespace korvel
