#include "calendar/moment_ticker.h"

#include <algorithm>

#include "calendar/boundary_timer.h"
#include "calendar/clock_boundaries.h"

namespace korvel {

MomentTicker::MomentTicker(const TimeSource& time, CurrentMoment& moment) : time_(time), moment_(moment) {}

TimeSource::Reading MomentTicker::take() {
  const TimeSource::Reading reading = time_.read();
  moment_.store(reading);
  return reading;
}

void MomentTicker::start(BoundaryTimer& timer, Listener listener) {
  timer_ = &timer;
  listener_ = std::move(listener);
  arm();
}

void MomentTicker::arm() {
  timer_->startOnce(DelayToNextBoundary(time_.read()), [this] { tick(); });
}

// A timer may wake a little before the boundary; then nothing has changed but the delay,
// and the next arming waits out the rest.
void MomentTicker::tick() {
  Tick tick{time_.read(), false};
  if (!SameDoubleHour(tick.reading.signs(), moment_.get())) {
    moment_.store(tick.reading);
    tick.newDoubleHour = true;
  }
  arm();
  if (listener_) listener_(tick);
}

// Readings are whole seconds, cut down: the delay from one reaches the boundary or a
// little past it, never before.
std::chrono::milliseconds DelayToNextBoundary(const TimeSource::Reading& reading) {
  const Moment& signs = reading.signs();
  const std::int64_t seconds =
      std::min({SecondsBetween(reading.clock, NextMinute(reading.clock)), SecondsBetween(signs, NextMinute(signs)),
                SecondsBetween(signs, NextDoubleHour(signs))});
  return std::chrono::seconds(seconds);
}

}  // namespace korvel
