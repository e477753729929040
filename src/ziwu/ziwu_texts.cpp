#include "ziwu/ziwu_texts.h"

#include <QCoreApplication>
#include <string>

#include "catalogue/channels.h"
#include "catalogue/point_catalogue.h"
#include "text/utf8.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

constexpr char kContext[] = "korvel::ZiwuTable";

// A text of the table's own, translated in the English edition.
QString Translated(std::string_view text, Edition edition) {
  if (text.empty() || edition == Edition::Russian) return Utf8(text);
  return QCoreApplication::translate(kContext, std::string(text).c_str());
}

// The catalogue names its points and channels in either edition.
QString PointName(std::string_view key, Edition) {
  const CataloguePoint* point = FindPoint(key);
  return point == nullptr ? QString() : Utf8(point->displayName);
}

QString ChannelName(std::string_view russian, Edition) { return Utf8(russian); }

}  // namespace

QString ZiwuPointText(const ZiwuCell& cell, Edition edition) { return ZiwuPointTextOf(cell.point, edition); }

QString ZiwuPointTextOf(std::string_view key, Edition edition) {
  return key.empty() ? QString() : PointName(key, edition);
}

QString ZiwuFiveShuTypeText(const ZiwuCell& cell, Edition edition) { return Translated(cell.fiveShuType, edition); }

QString ZiwuChannelText(const ZiwuCell& cell, Edition edition) {
  return cell.channel.empty() ? QString() : ChannelName(cell.channel, edition);
}

QString ZiwuDutyText(const ZiwuCell& cell, Edition edition) { return ChannelName(cell.duty, edition); }

QString ZiwuNoPointText(Edition edition) {
  return Translated(QT_TRANSLATE_NOOP("korvel::ZiwuTable", "открытых точек нет"), edition);
}

}  // namespace korvel
