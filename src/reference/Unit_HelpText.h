#pragma once

#include "shell/fixed_dialog.h"

namespace korvel {

/// The explanatory text of a method or a table.
class THelpText : public FixedDialog {
 public:
  THelpText();
};

}  // namespace korvel
