#include "ziwu/ziwu_json.h"

#include <QJsonArray>

#include "calendar/day_hour_signs.h"
#include "text/utf8.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

QJsonValue TextOrNull(bool present, std::string_view text) { return present ? QJsonValue(Utf8(text)) : QJsonValue(); }

QJsonValue FilledBy(ZiwuFill fill) {
  return fill == ZiwuFill::None ? QJsonValue() : QJsonValue(Utf8(ZiwuFillOf(fill).name));
}

}  // namespace

QJsonObject ZiwuJson(const Moment& m, ZiwuFill fill) {
  const int number = ZiwuCellNumber(DayStem(m), HourBranch(m));
  const ZiwuCell& cell = ZiwuCellAt(number, fill);
  QJsonArray passing;
  for (int i = 0; i < cell.passingCount(); ++i) passing.append(Utf8(cell.passing[static_cast<std::size_t>(i)]));
  QJsonArray next;
  for (const OutlookRow& entry : ZiwuOutlook(number, fill))
    next.append(QJsonObject{{"time", Utf8(entry.time)},
                            {"text", QString::fromStdString(entry.point)},
                            {"noPoint", entry.mark == OutlookMark::NoPoint}});
  return {{"cell", number},
          {"point", TextOrNull(cell.hasPoint(), cell.pointText)},
          {"key", TextOrNull(cell.hasPoint(), cell.point)},
          {"wushu", Utf8(cell.fiveShuType)},
          {"channel", Utf8(cell.channel)},
          {"passing", passing},
          {"duty", Utf8(cell.duty)},
          {"descriptionId", cell.hasPoint() ? QJsonValue(cell.descriptionId) : QJsonValue()},
          {"filledBy", FilledBy(cell.filledBy)},
          {"next", next}};
}

}  // namespace korvel
