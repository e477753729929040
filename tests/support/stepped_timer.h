#pragma once
// A boundary timer that a test fires at once, and the moving on of a stopped simulated
// clock by what the timer waits for: time passes in a test without sleeping.

#include <chrono>
#include <functional>
#include <utility>

#include "calendar/boundary_timer.h"
#include "calendar/clock.h"
#include "calendar/clock_boundaries.h"

namespace korvel::test {

class SteppedTimer final : public BoundaryTimer {
 public:
  void startOnce(std::chrono::milliseconds delay, std::function<void()> due) override {
    delay_ = delay;
    due_ = std::move(due);
  }
  bool armed() const { return static_cast<bool>(due_); }
  std::chrono::milliseconds delay() const { return delay_; }
  /// Runs what is due, as the event loop would once the delay has passed.
  void fire() {
    const std::function<void()> due = std::move(due_);
    due_ = nullptr;
    if (due) due();
  }

 private:
  std::chrono::milliseconds delay_{0};
  std::function<void()> due_;
};

inline Moment MovedOn(const Moment& moment, std::int64_t seconds) {
  return FromWallSeconds(ToWallSeconds(moment) + seconds);
}

/// Moves the clock on by each armed delay and fires the timer, until the clock reaches
/// `until`; the clock then shows `until`, and the timer has fired at every boundary before.
inline void RunClockUntil(SimulatedClock& clock, SteppedTimer& timer, const Moment& until) {
  while (timer.armed()) {
    const auto step = std::chrono::duration_cast<std::chrono::seconds>(timer.delay()).count();
    const Moment next = MovedOn(clock.now(), step);
    if (SecondsBetween(next, until) < 0) break;
    clock.set(next);
    timer.fire();
  }
  clock.set(until);
}

}  // namespace korvel::test
