#pragma once

#include "shell/fixed_dialog.h"

namespace korvel {

/// The five shu points of the twelve channels.
class TWuShu : public FixedDialog {
 public:
  TWuShu();
};

}  // namespace korvel
