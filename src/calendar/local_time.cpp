#include "calendar/local_time.h"

#include <QDateTime>
#include <QTimeZone>

namespace korvel {

QTimeZone SystemZone() {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  return zone.isValid() ? zone : QTimeZone::utc();
}

std::int64_t UtcSecondsOf(const Moment& local, const QTimeZone& zone) {
  const QDateTime clock(QDate(local.year, local.month, local.day), QTime(local.hour, local.minute, local.second), zone);
  return clock.toSecsSinceEpoch();
}

Moment LocalMomentAt(std::int64_t utcSeconds, const QTimeZone& zone) {
  // The wall seconds of a Moment count from 1970-01-01 00:00 as UTC's do.
  return FromWallSeconds(utcSeconds + zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC)));
}

}  // namespace korvel
