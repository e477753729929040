#pragma once

#include "shell/fixed_dialog.h"

namespace korvel {

/// The table of open points for the next ten days.
class TReportDays : public FixedDialog {
 public:
  TReportDays();
};

}  // namespace korvel
