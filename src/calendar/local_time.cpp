#include "calendar/local_time.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <optional>

namespace korvel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

int OffsetAt(std::int64_t utcSeconds, const QTimeZone& zone) {
  return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC));
}

}  // namespace

QTimeZone SystemZone() {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  return zone.isValid() ? zone : QTimeZone::utc();
}

// Qt 6.4 reads a repeated clock time as its later instant; a calendar (RFC 5545) and a
// person read the first one. So the reading is ours: a change of the zone's offset lies
// at most a day from the clock time, and the offsets a day before and a day after are
// the two it may have; of those that give back the same clock time, the earlier instant.
// A clock time that a change skips is read with the offset before the change, as a
// calendar does, which puts it as far past the change as it lay past the clock's jump.
std::int64_t UtcSecondsOf(const Moment& local, const QTimeZone& zone) {
  const std::int64_t wall = ToWallSeconds(local);
  const std::array<int, 3> offsets{OffsetAt(wall - kSecondsPerDay, zone), OffsetAt(wall, zone),
                                   OffsetAt(wall + kSecondsPerDay, zone)};
  std::optional<std::int64_t> first;
  for (const int offset : offsets) {
    const std::int64_t candidate = wall - offset;
    if (OffsetAt(candidate, zone) != offset) continue;
    first = first ? std::min(*first, candidate) : candidate;
  }
  return first ? *first : wall - offsets.front();
}

Moment LocalMomentAt(std::int64_t utcSeconds, const QTimeZone& zone) {
  // The wall seconds of a Moment count from 1970-01-01 00:00 as UTC's do.
  return FromWallSeconds(utcSeconds + OffsetAt(utcSeconds, zone));
}

}  // namespace korvel
