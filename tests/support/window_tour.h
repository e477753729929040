#pragma once
// The windows by the names the tests give them ("main", "ziwu", "pointCard" …), and the
// way a user opens them: a list of "window/button" clicks from the main window.

#include <QStringList>
#include <utility>
#include <vector>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/settings_window.h"
#include "feiteng/feiteng_window.h"
#include "nazi/nazi_window.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "support/window_test.h"
#include "tortoise/tortoise_window.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_window.h"

namespace korvel::testing {

struct WindowTour : WindowSession {
  using WindowSession::WindowSession;

  /// Every window with its name, in the order start-up makes them.
  std::vector<std::pair<QString, FixedDialog*>> namedWindows() {
    const WindowSet& set = windows.set();
    return {{"main", set.main},
            {"about", set.about},
            {"tortoise", set.tortoise},
            {"ziwu", set.ziwu},
            {"fiveShu", set.fiveShu},
            {"pointCard", set.pointCard},
            {"eightVessels", set.eightVessels},
            {"report", set.report},
            {"help", set.help},
            {"nazi", set.nazi},
            {"feiteng", set.feiteng},
            {"planner", set.planner},
            {"settings", set.settings}};
  }

  FixedDialog* window(const QString& name) {
    for (const auto& [windowName, window] : namedWindows())
      if (name == windowName) return window;
    qFatal("no window %s", qPrintable(name));
  }

  /// Shows the main window, then clicks "window/button" after "window/button".
  void follow(const QStringList& clicks) {
    windows.set().main->show();
    for (const QString& click : clicks) Click(window(click.section(u'/', 0, 0)), qPrintable(click.section(u'/', 1, 1)));
  }

  QStringList visibleWindows() {
    QStringList names;
    for (const auto& [name, window] : namedWindows())
      if (window->isVisible()) names << name;
    return names;
  }
};

}  // namespace korvel::testing
