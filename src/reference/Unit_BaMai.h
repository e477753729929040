#pragma once

#include "shell/fixed_dialog.h"

namespace korvel {

/// The eight confluent points and their vessels.
class TBaMai : public FixedDialog {
 public:
  TBaMai();
};

}  // namespace korvel
