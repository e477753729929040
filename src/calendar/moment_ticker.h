#pragma once

#include <functional>

#include "calendar/current_moment.h"
#include "calendar/time_source.h"

namespace korvel {

class BoundaryTimer;

/// The one writer of CurrentMoment. take() stores a new moment from the clock (the main
/// window's showing asks for it); once started, a timer wakes at every minute of the
/// clock and of the signs' time, reads the clock, stores a moment that begins a new
/// double-hour and tells the listener of each tick. The timer is armed anew at each tick
/// for the next boundary, so a clock that was set, or a computer that slept, is followed
/// within the minute.
class MomentTicker {
 public:
  struct Tick {
    TimeSource::Reading reading;
    bool newDoubleHour = false;  ///< the moment was taken anew: every sign may have changed
  };
  using Listener = std::function<void(const Tick& tick)>;

  MomentTicker(const TimeSource& time, CurrentMoment& moment);
  MomentTicker(const MomentTicker&) = delete;
  MomentTicker& operator=(const MomentTicker&) = delete;

  /// Reads the clock and stores its moment.
  TimeSource::Reading take();
  /// Arms `timer` for the next boundary, and again at each tick; each tick goes to
  /// `listener`. The timer must outlive the ticker.
  void start(BoundaryTimer& timer, Listener listener);

 private:
  void arm();
  void tick();

  const TimeSource& time_;
  CurrentMoment& moment_;
  BoundaryTimer* timer_ = nullptr;
  Listener listener_;
};

/// How long from a reading of the clock to the next boundary the program follows: the
/// next minute of the clock, of the signs' time, or the next double-hour, whichever comes
/// first.
std::chrono::milliseconds DelayToNextBoundary(const TimeSource::Reading& reading);

}  // namespace korvel
