#include "ziwu/Unit_ReportDays.h"

namespace korvel {

TReportDays::TReportDays()
    : FixedDialog(QStringLiteral("Таблица открытых точек на ближайшие 10 дней"), QSize(632, 397), TitleButtons::None,
                  Background::System) {}

}  // namespace korvel
