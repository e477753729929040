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

/// Armed, it notes when it is due on a stopped simulated clock; the test moves the clock
/// there and fires it.
class SteppedTimer final : public BoundaryTimer {
 public:
  explicit SteppedTimer(const SimulatedClock& clock) : clock_(clock) {}
  void startOnce(std::chrono::milliseconds delay, std::function<void()> due) override {
    delay_ = delay;
    dueAt_ =
        FromWallSeconds(ToWallSeconds(clock_.now()) + std::chrono::duration_cast<std::chrono::seconds>(delay).count());
    due_ = std::move(due);
  }
  bool armed() const { return static_cast<bool>(due_); }
  std::chrono::milliseconds delay() const { return delay_; }
  const Moment& dueAt() const { return dueAt_; }
  /// Runs what is due, as the event loop would once the delay has passed.
  void fire() {
    const std::function<void()> due = std::move(due_);
    due_ = nullptr;
    if (due) due();
  }

 private:
  const SimulatedClock& clock_;
  std::chrono::milliseconds delay_{0};
  Moment dueAt_;
  std::function<void()> due_;
};

/// Moves the clock on to each moment the timer is due and fires it, until the clock
/// reaches `until`; the clock then shows `until`, and the timer has fired at every
/// boundary up to it.
inline void RunClockUntil(SimulatedClock& clock, SteppedTimer& timer, const Moment& until) {
  while (timer.armed() && SecondsBetween(timer.dueAt(), until) >= 0) {
    clock.set(timer.dueAt());
    timer.fire();
  }
  clock.set(until);
}

}  // namespace korvel::test
