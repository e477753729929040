#include "calendar/clock.h"

#include <ctime>

namespace korvel {

Moment SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          // A leap second (60) would make an impossible moment.
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

SimulatedClock::SimulatedClock(const Moment& start, Pace pace)
    : start_(start), pace_(pace), setAt_(std::chrono::steady_clock::now()) {}

Moment SimulatedClock::Now() const {
  if (pace_ == Pace::Stopped) return start_;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - setAt_);
  return FromWallSeconds(ToWallSeconds(start_) + elapsed.count());
}

void SimulatedClock::Set(const Moment& moment) {
  start_ = moment;
  setAt_ = std::chrono::steady_clock::now();
}

}  // namespace korvel
