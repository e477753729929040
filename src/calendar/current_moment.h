#pragma once

#include "calendar/moment.h"
#include "calendar/time_source.h"

namespace korvel {

/// The moment every stem and branch of the program is computed from, with the reading of
/// the clock it was taken from. MomentTicker alone stores into it: when the main window
/// is shown and when a new double-hour begins; everything else reads it, so all windows
/// agree on the double-hour.
class CurrentMoment {
 public:
  const Moment& get() const { return reading_.signs(); }
  /// What the clock showed as the moment was taken, for a line that tells it.
  const TimeSource::Reading& reading() const { return reading_; }
  void store(const TimeSource::Reading& reading) { reading_ = reading; }

 private:
  TimeSource::Reading reading_;
};

}  // namespace korvel
