#include "tortoise/tortoise_json.h"

#include <QJsonArray>

#include "calendar/day_hour_signs.h"
#include "text/utf8.h"

namespace korvel {

QJsonObject TortoiseJson(const Moment& m, TortoiseFive five) {
  const DoubleHourSigns now = SignsOf(m);
  const int remainder = TortoiseRemainder(now);
  const ConfluentPoint& point = OpenConfluentPoint(remainder, now.dayBranch, five);
  QJsonArray next;
  for (const OutlookRow& entry : TortoiseOutlook(now, five))
    next.append(QJsonObject{{"time", Utf8(entry.time)}, {"point", QString::fromStdString(entry.point)}});
  return {{"remainder", remainder},
          {"number", point.number},
          {"point", Utf8(point.label)},
          {"vessel", Utf8(VesselOf(point.key))},
          {"trigram", Utf8(point.trigram)},
          {"descriptionId", point.descriptionId},
          {"next", next}};
}

}  // namespace korvel
