#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "calendar/current_moment.h"
#include "shell/Unit_Main.h"
#include "shell/window_set.h"

namespace korvel {

class Clock;

/// Creates the nine windows once each, in their fixed order, and owns them for the run.
/// The main window comes first: its refresh stores the moment the method windows read
/// for their own first refresh. When its date guard refuses the year, nothing else is
/// created.
class Windows {
 public:
  Windows(const Clock& clock, TMainForm::DateRefusal refuse);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  bool dateRefused() const { return set_.MainForm->dateRefused(); }
  WindowSet& set() { return set_; }
  const CurrentMoment& moment() const { return moment_; }

 private:
  template <class Window, class... Args>
  Window* Create(Args&&... args);

  CurrentMoment moment_;
  WindowSet set_;
  std::vector<std::unique_ptr<QWidget>> owned_;
};

}  // namespace korvel
