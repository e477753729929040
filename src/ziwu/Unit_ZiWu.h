#pragma once

#include "shell/fixed_dialog.h"

class QPushButton;

namespace korvel {

struct WindowSet;

/// The Ziwu method by heavenly stems for the current double-hour.
class TZiWu : public FixedDialog {
 public:
  explicit TZiWu(WindowSet& windows);

  QPushButton* Button1;

 private:
  void Button1Click();

  WindowSet& windows_;
};

}  // namespace korvel
