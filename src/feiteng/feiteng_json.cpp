#include "feiteng/feiteng_json.h"

#include <QJsonArray>

#include "calendar/day_hour_signs.h"
#include "catalogue/point_json.h"
#include "feiteng/feiteng_method.h"
#include "text/utf8.h"

namespace korvel {

QJsonObject FeitengJson(const Moment& m) {
  const FeitengOpening open = FeitengOpeningAt(HourStem(m));
  QJsonObject partner = ConfluentPointJson(open.partnerKey);
  partner.insert("vessel", Utf8(open.partnerVessel));
  QJsonArray next;
  for (const OutlookRow& entry : FeitengOutlook(HourStem(m), HourBranch(m)))
    next.append(QJsonObject{{"time", Utf8(entry.time)}, {"point", QString::fromStdString(entry.point)}});
  QJsonObject object = ConfluentPointJson(open.key);
  object.insert("vessel", Utf8(open.vessel));
  object.insert("trigram", Utf8(open.trigram));
  object.insert("trigramName", Utf8(open.trigramName));
  object.insert("partner", partner);
  object.insert("next", next);
  return object;
}

}  // namespace korvel
