#include "app/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/date_line.h"
#include "calendar/day_hour_signs.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

QJsonObject Signs(Stem gan, Branch zhi) {
  return {{"gan", gan}, {"zhi", zhi}, {"ganName", Utf8(StemName(gan))}, {"zhiName", Utf8(BranchName(zhi))}};
}

QJsonObject Tortoise(const Moment& m) {
  const DoubleHourSigns now = SignsOf(m);
  const int remainder = TortoiseRemainder(now);
  const ConfluentPoint& point = OpenConfluentPoint(remainder, now.dayBranch);
  QJsonArray next;
  for (int k = 1; k <= 7; ++k) {
    next.append(QJsonObject{{"time", Utf8(DoubleHourLabel(BranchAfter(now.hourBranch, k)))},
                            {"point", Utf8(ConfluentPointAfter(now, k).label)}});
  }
  return {{"remainder", remainder},
          {"number", point.number},
          {"point", Utf8(point.label)},
          {"vessel", Utf8(VesselOf(point.key))},
          {"trigram", Utf8(point.trigram)},
          {"descriptionId", point.descriptionId},
          {"next", next}};
}

QJsonValue TextOrNull(bool present, std::string_view text) { return present ? QJsonValue(Utf8(text)) : QJsonValue(); }

QJsonObject Ziwu(const Moment& m) {
  const int number = ZiwuCellNumber(DayStem(m), HourBranch(m));
  const ZiwuCell& cell = ZiwuCellAt(number);
  QJsonArray passing;
  for (int i = 0; i < cell.passingCount(); ++i) passing.append(Utf8(cell.passing[static_cast<std::size_t>(i)]));
  QJsonArray next;
  for (const NextOpening& entry : ZiwuNextOpenings(number))
    next.append(QJsonObject{
        {"time", Utf8(entry.time)}, {"text", QString::fromStdString(entry.text)}, {"noPoint", entry.noPoint}});
  return {{"cell", number},
          {"point", TextOrNull(cell.hasPoint(), cell.pointText)},
          {"key", TextOrNull(cell.hasPoint(), cell.point)},
          {"wushu", Utf8(cell.fiveShuType)},
          {"channel", Utf8(cell.channel)},
          {"passing", passing},
          {"duty", Utf8(cell.duty)},
          {"descriptionId", cell.hasPoint() ? QJsonValue(cell.descriptionId) : QJsonValue()},
          {"next", next}};
}

QString Minute(const Moment& m) {
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
}

}  // namespace

QByteArray MomentJson(const TimeSource::Reading& reading, std::optional<double> longitude) {
  const Moment& m = reading.signs();
  QJsonObject hour = Signs(HourStem(m), HourBranch(m));
  hour.insert("label", Utf8(DoubleHourLabel(HourBranch(m))));
  QJsonObject report{
      {"moment", Minute(reading.clock)},
      {"today", QString::fromStdString(DateLine(reading.clock, reading.solar))},
      {"day", Signs(DayStem(m), DayBranch(m))},
      {"hour", hour},
      {"linggui", Tortoise(m)},
      {"ziwu", Ziwu(m)},
  };
  if (reading.solar && longitude) {
    report.insert("longitude", *longitude);
    report.insert("solarTime", Minute(*reading.solar));
  }
  return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

}  // namespace korvel
