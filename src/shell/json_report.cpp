#include "shell/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "calendar/day_hour_signs.h"
#include "shell/date_line.h"
#include "shell/fixed_dialog.h"
#include "shell/utf8.h"
#include "tortoise/linggui.h"

namespace korvel {
namespace {

QJsonObject Signs(Stem gan, Branch zhi) {
  return {{"gan", gan}, {"zhi", zhi}, {"ganName", Utf8(StemName(gan))}, {"zhiName", Utf8(BranchName(zhi))}};
}

QJsonObject LingGui(const Moment& m) {
  const DayHourGanZhi now = GanZhiOf(m);
  const int remainder = LingGuiRemainder(now);
  const ConfluentPoint& point = LingGuiPoint(remainder, now.dayZhi);
  QJsonArray next;
  for (int k = 1; k <= 7; ++k) {
    next.append(QJsonObject{{"time", Utf8(DoubleHourLabel(BranchAfter(now.hourZhi, k)))},
                            {"point", Utf8(LingGuiPointAfter(now, k).label)}});
  }
  return {{"remainder", remainder},
          {"number", point.number},
          {"point", Utf8(point.label)},
          {"vessel", Utf8(point.vessel)},
          {"trigram", Utf8(point.trigram)},
          {"descriptionId", point.descriptionId},
          {"next", next}};
}

}  // namespace

QByteArray MomentJson(const Moment& m) {
  QJsonObject hour = Signs(CalcHourGan(m), CalcHourZhi(m));
  hour.insert("label", Utf8(DoubleHourLabel(CalcHourZhi(m))));
  const QJsonObject report{
      {"moment", QString::asprintf("%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour, m.minute)},
      {"today", QString::fromStdString(TodayText(m.day, m.month, m.year, m.hour, m.minute))},
      {"day", Signs(CalcDayGan(m), CalcDayZhi(m))},
      {"hour", hour},
      {"linggui", LingGui(m)},
  };
  return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

}  // namespace korvel
