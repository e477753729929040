#include "nazi/nazi_json.h"

#include <QJsonArray>

#include "calendar/day_hour_signs.h"
#include "catalogue/point_json.h"
#include "nazi/nazi_method.h"
#include "text/utf8.h"

namespace korvel {

QJsonObject NaziJson(const Moment& m) {
  const NaziOpening now = NaziOpeningAt(HourBranch(m));
  const auto role = [&](NaziRole r) {
    const NaziPoint& point = now.withRole(r);
    QJsonObject object = CataloguedPointJson(point.key);
    object.insert("channel", Utf8(point.channel));
    object.insert("roles", QString::fromStdString(NaziRolesText(point.roles, point.key)));
    return object;
  };
  QJsonArray next;
  int k = 0;
  for (const OutlookRow& entry : NaziOutlook(now.hourBranch))
    next.append(QJsonObject{{"time", Utf8(entry.time)},
                            {"code", Utf8(NaziOpeningAt(BranchAfter(now.hourBranch, ++k)).channelCode)},
                            {"text", QString::fromStdString(entry.point)}});
  return {{"channel", Utf8(now.channel)},
          {"code", Utf8(now.channelCode)},
          {"reduce", role(NaziRole::Reduce)},
          {"reinforce", role(NaziRole::Reinforce)},
          {"own", role(NaziRole::Own)},
          {"source", role(NaziRole::Source)},
          {"next", next}};
}

}  // namespace korvel
