#include "app/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/date_line.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "catalogue/point_catalogue.h"
#include "feiteng/feiteng_method.h"
#include "nazi/nazi_method.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

QJsonObject Signs(Stem gan, Branch zhi) {
  return {{"gan", gan}, {"zhi", zhi}, {"ganName", Utf8(StemName(gan))}, {"zhiName", Utf8(BranchName(zhi))}};
}

QJsonObject Tortoise(const Moment& m, TortoiseFive five) {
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

QJsonValue TextOrNull(bool present, std::string_view text) { return present ? QJsonValue(Utf8(text)) : QJsonValue(); }

QJsonValue FilledBy(ZiwuFill fill) {
  return fill == ZiwuFill::None ? QJsonValue() : QJsonValue(Utf8(ZiwuFillOf(fill).name));
}

QJsonObject Ziwu(const Moment& m, ZiwuFill fill) {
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

// A point as the catalogue describes it.
QJsonObject CataloguedPoint(std::string_view key) {
  const CataloguePoint& point = *FindPoint(key);
  return {{"point", Utf8(point.displayName)},
          {"key", Utf8(key)},
          {"module", Utf8(ModuleFileName(point.module))},
          {"descriptionId", point.descriptionId}};
}

QJsonObject Nazi(const Moment& m) {
  const NaziOpening now = NaziOpeningAt(HourBranch(m));
  const auto role = [&](NaziRole r) {
    const NaziPoint& point = now.withRole(r);
    QJsonObject object = CataloguedPoint(point.key);
    object.insert("channel", Utf8(point.channel));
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

QJsonObject Feiteng(const Moment& m) {
  const FeitengOpening open = FeitengOpeningAt(HourStem(m));
  QJsonObject partner = CataloguedPoint(open.partnerKey);
  partner.insert("vessel", Utf8(open.partnerVessel));
  QJsonArray next;
  for (const OutlookRow& entry : FeitengOutlook(HourStem(m), HourBranch(m)))
    next.append(QJsonObject{{"time", Utf8(entry.time)}, {"point", QString::fromStdString(entry.point)}});
  QJsonObject object = CataloguedPoint(open.key);
  object.insert("vessel", Utf8(open.vessel));
  object.insert("trigram", Utf8(open.trigram));
  object.insert("trigramName", Utf8(open.trigramName));
  object.insert("partner", partner);
  object.insert("next", next);
  return object;
}

// With the times by the sun, every double-hour listed also as the clock interval it covers.
QJsonObject WithClockTimes(QJsonObject method, const DoubleHourTimes& times, const Moment& m) {
  if (!times.byClock()) return method;
  QJsonArray next = method.value("next").toArray();
  for (qsizetype k = 0; k < next.size(); ++k) {
    QJsonObject entry = next[k].toObject();
    entry.insert("clock", QString::fromStdString(times.after(m, static_cast<int>(k) + 1)));
    next[k] = entry;
  }
  method.insert("next", next);
  return method;
}

QString Minute(const Moment& m) {
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
}

}  // namespace

QByteArray MomentJson(const TimeSource::Reading& reading, const DoubleHourTimes& shownTimes,
                      const MethodReadings& readings) {
  const Moment& m = reading.signs();
  const DoubleHourTimes times = reading.solar ? shownTimes : DoubleHourTimes();
  const std::optional<double> longitude = times.longitudeEast();
  QJsonObject hour = Signs(HourStem(m), HourBranch(m));
  hour.insert("label", Utf8(DoubleHourLabel(HourBranch(m))));
  if (times.byClock()) hour.insert("clock", QString::fromStdString(times.after(m, 0)));
  QJsonObject report{
      {"moment", Minute(reading.clock)},
      {"today", QString::fromStdString(DateLine(reading.clock, reading.solar))},
      {"day", Signs(DayStem(m), DayBranch(m))},
      {"hour", hour},
      {"linggui", WithClockTimes(Tortoise(m, readings.tortoiseFive), times, m)},
      {"ziwu", WithClockTimes(Ziwu(m, readings.ziwuFill), times, m)},
      {"nazi", WithClockTimes(Nazi(m), times, m)},
      {"feiteng", WithClockTimes(Feiteng(m), times, m)},
  };
  if (reading.solar && longitude) {
    report.insert("longitude", *longitude);
    report.insert("solarTime", Minute(*reading.solar));
  }
  return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

}  // namespace korvel
