#include "reference/Unit_BaMai.h"

namespace korvel {

TBaMai::TBaMai()
    : FixedDialog(QStringLiteral("Таблица точек пересечения восьми сосудов"), QSize(632, 397), TitleButtons::None,
                  Background::Silver) {}

}  // namespace korvel
