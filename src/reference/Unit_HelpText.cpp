#include "reference/Unit_HelpText.h"

namespace korvel {

THelpText::THelpText() : FixedDialog(QString(), QSize(632, 397), TitleButtons::None, Background::ToolTip) {}

}  // namespace korvel
