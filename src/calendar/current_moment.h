#pragma once

#include "calendar/moment.h"

namespace korvel {

/// The moment every stem and branch of the program is computed from. The main window
/// alone stores into it, from the clock, each time it is shown; everything else reads it,
/// so all windows agree on the double-hour however long they stay open.
class CurrentMoment {
 public:
  const Moment& get() const { return moment_; }
  void store(const Moment& moment) { moment_ = moment; }

 private:
  Moment moment_;
};

}  // namespace korvel
