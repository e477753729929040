#pragma once

#include "shell/fixed_dialog.h"

class QPushButton;

namespace korvel {

struct WindowSet;

/// The about box: product name, version and credits beside a red-on-gold banner.
class TAboutBox : public FixedDialog {
 public:
  explicit TAboutBox(WindowSet& windows);

  QLabel* Image2;
  QPushButton* OKButton;

 private:
  void OKButtonClick();

  WindowSet& windows_;
};

}  // namespace korvel
