#pragma once

#include "shell/fixed_dialog.h"

namespace korvel {

/// The card of one catalogued point.
class TPoint : public FixedDialog {
 public:
  TPoint();
};

}  // namespace korvel
