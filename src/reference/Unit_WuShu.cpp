#include "reference/Unit_WuShu.h"

namespace korvel {

TWuShu::TWuShu()
    : FixedDialog(QStringLiteral("Таблица Пяти шу-точек"), QSize(632, 397), TitleButtons::None, Background::Silver) {}

}  // namespace korvel
