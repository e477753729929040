#pragma once

#include <QTimeZone>
#include <chrono>

#include "calendar/moment.h"

namespace korvel {

/// Where the local date and time come from.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Moment now() const = 0;
};

/// The computer's clock, as it shows the local time of a zone (SystemZone(), or one a
/// test names).
class SystemClock final : public Clock {
 public:
  explicit SystemClock(const QTimeZone& zone);
  Moment now() const override;

 private:
  QTimeZone zone_;
};

/// A clock set to a chosen moment, for tests and for starting the program at another date.
/// A running clock goes on from that moment at the real pace; a stopped one stays there.
class SimulatedClock final : public Clock {
 public:
  enum class Pace { Running, Stopped };

  explicit SimulatedClock(const Moment& start, Pace pace = Pace::Running);
  Moment now() const override;
  void set(const Moment& moment);

 private:
  Moment start_;
  Pace pace_;
  std::chrono::steady_clock::time_point setAt_;
};

}  // namespace korvel
