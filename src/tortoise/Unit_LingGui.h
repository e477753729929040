#pragma once

#include "shell/fixed_dialog.h"

class QPushButton;

namespace korvel {

struct WindowSet;

/// The eight methods of the sacred tortoise for the current double-hour.
class TLingGui : public FixedDialog {
 public:
  explicit TLingGui(WindowSet& windows);

  QPushButton* Button1;

 private:
  void Button1Click();

  WindowSet& windows_;
};

}  // namespace korvel
