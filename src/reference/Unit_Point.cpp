#include "reference/Unit_Point.h"

namespace korvel {

TPoint::TPoint() : FixedDialog(QString(), QSize(212, 377), TitleButtons::None, Background::ToolTip) {}

}  // namespace korvel
