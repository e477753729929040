#include "shell/json_report.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "calendar/day_hour_signs.h"
#include "shell/date_line.h"

namespace korvel {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QJsonObject Signs(Stem gan, Branch zhi) {
  return {{"gan", gan}, {"zhi", zhi}, {"ganName", Text(StemName(gan))}, {"zhiName", Text(BranchName(zhi))}};
}

}  // namespace

QByteArray MomentJson(const Moment& m) {
  QJsonObject hour = Signs(CalcHourGan(m), CalcHourZhi(m));
  hour.insert("label", Text(DoubleHourLabel(CalcHourZhi(m))));
  const QJsonObject report{
      {"moment", QString::asprintf("%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour, m.minute)},
      {"today", QString::fromStdString(TodayText(m.day, m.month, m.year, m.hour, m.minute))},
      {"day", Signs(CalcDayGan(m), CalcDayZhi(m))},
      {"hour", hour},
  };
  return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

}  // namespace korvel
