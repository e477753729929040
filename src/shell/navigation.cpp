#include "shell/navigation.h"

#include "reference/Unit_HelpText.h"
#include "shell/Unit_Main.h"
#include "shell/window_set.h"

namespace korvel {

void BackToMainWindow(QWidget* from, WindowSet& windows) {
  from->hide();
  if (windows.HelpText->isVisible()) windows.HelpText->hide();
  ShowOrRaise(windows.MainForm);
}

}  // namespace korvel
