#include "app/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/method_registry.h"
#include "calendar/date_line.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "text/utf8.h"

namespace korvel {
namespace {

QJsonObject Signs(Stem gan, Branch zhi) {
  return {{"gan", gan}, {"zhi", zhi}, {"ganName", Utf8(StemName(gan))}, {"zhiName", Utf8(BranchName(zhi))}};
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
  };
  for (const MethodEntry& method : Methods())
    report.insert(Utf8(method.planner.name), WithClockTimes(method.json(m, readings), times, m));
  if (reading.solar && longitude) {
    report.insert("longitude", *longitude);
    report.insert("solarTime", Minute(*reading.solar));
  }
  return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

}  // namespace korvel
