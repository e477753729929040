#pragma once

#include <chrono>

#include "calendar/moment.h"

namespace korvel {

/// Where the local date and time come from.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Moment Now() const = 0;
};

/// The computer's local clock.
class SystemClock final : public Clock {
 public:
  Moment Now() const override;
};

/// A clock set to a chosen moment, for tests and for starting the program at another date.
/// A running clock goes on from that moment at the real pace; a stopped one stays there.
class SimulatedClock final : public Clock {
 public:
  enum class Pace { Running, Stopped };

  explicit SimulatedClock(const Moment& start, Pace pace = Pace::Running);
  Moment Now() const override;
  void Set(const Moment& moment);

 private:
  Moment start_;
  Pace pace_;
  std::chrono::steady_clock::time_point setAt_;
};

}  // namespace korvel
