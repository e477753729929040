#pragma once

#include "widgets/fixed_dialog.h"

class QLabel;
class QPushButton;

namespace korvel {

/// The about box: product name, version and credits beside a red-on-gold banner. «OK»
/// returns to the main window.
class AboutBox : public FixedDialog {
  Q_OBJECT

 public:
  AboutBox();

 signals:
  void backRequested();

 private:
  QLabel* bannerPicture_;
  QPushButton* okButton_;
};

}  // namespace korvel
