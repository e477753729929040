#include "calendar/clock.h"

#include <QDateTime>

#include "calendar/local_time.h"

namespace korvel {

SystemClock::SystemClock(const QTimeZone& zone) : zone_(zone) {}

// The system's seconds since 1970 leave leap seconds out, so no reading shows a 60th second.
Moment SystemClock::now() const { return LocalMomentAt(QDateTime::currentSecsSinceEpoch(), zone_); }

SimulatedClock::SimulatedClock(const Moment& start, Pace pace)
    : start_(start), pace_(pace), setAt_(std::chrono::steady_clock::now()) {}

Moment SimulatedClock::now() const {
  if (pace_ == Pace::Stopped) return start_;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - setAt_);
  return FromWallSeconds(ToWallSeconds(start_) + elapsed.count());
}

void SimulatedClock::set(const Moment& moment) {
  start_ = moment;
  setAt_ = std::chrono::steady_clock::now();
}

}  // namespace korvel
