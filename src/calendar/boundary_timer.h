#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace korvel {

/// Wakes the program once, after a delay. An interface, so that a test moves its clock
/// and fires the timer at once instead of waiting.
class BoundaryTimer {
 public:
  virtual ~BoundaryTimer() = default;
  /// Calls `due` once after `delay`; arming again replaces what was armed before.
  virtual void startOnce(std::chrono::milliseconds delay, std::function<void()> due) = 0;
};

/// The event loop's timer, precise to the millisecond: a coarse one may fire early by a
/// twentieth of its delay, and the minute would not yet have changed.
class QtBoundaryTimer final : public BoundaryTimer {
 public:
  QtBoundaryTimer();
  void startOnce(std::chrono::milliseconds delay, std::function<void()> due) override;

 private:
  QTimer timer_;
  std::function<void()> due_;
};

}  // namespace korvel
