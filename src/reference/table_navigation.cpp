#include "reference/table_navigation.h"

#include "reference/Unit_HelpText.h"
#include "reference/Unit_Point.h"
#include "shell/window_set.h"

namespace korvel {

void BackToMethodWindow(QWidget* table, WindowSet& windows, QWidget* methodWindow) {
  table->hide();
  if (windows.Point->isVisible()) windows.Point->hide();
  if (windows.HelpText->isVisible()) windows.HelpText->hide();
  ShowOrRaise(methodWindow);
}

}  // namespace korvel
