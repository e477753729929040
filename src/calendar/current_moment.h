#pragma once

#include "calendar/moment.h"

namespace korvel {

/// The moment every stem and branch of the program is computed from. MomentTicker alone
/// stores into it, from the clock: when the main window is shown and when a new
/// double-hour begins; everything else reads it, so all windows agree on the double-hour.
class CurrentMoment {
 public:
  const Moment& get() const { return moment_; }
  void store(const Moment& moment) { moment_ = moment; }

 private:
  Moment moment_;
};

}  // namespace korvel
