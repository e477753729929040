#pragma once
// The windows by the names the tests give them ("main", "ziwu", "pointCard" …: a method's
// window by its key in the registry of methods), and the way a user opens them: a list of
// "window/button" clicks from the main window.

#include <QStringList>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/method_registry.h"
#include "app/settings_window.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "support/window_test.h"
#include "text/utf8.h"
#include "widgets/method_window.h"
#include "ziwu/report_window.h"

namespace korvel::testing {

struct WindowTour : WindowSession {
  using WindowSession::WindowSession;

  /// Every window with its name, in the order start-up makes them.
  std::vector<std::pair<QString, FixedDialog*>> namedWindows() {
    const WindowSet& set = windows.set();
    std::vector<std::pair<QString, FixedDialog*>> named{{"main", set.main}, {"about", set.about}};
    const std::span<const MethodEntry> methods = Methods();
    for (std::size_t i = 0; i < methods.size(); ++i) named.emplace_back(Utf8(methods[i].key), set.methods[i]);
    named.insert(named.end(), {{"fiveShu", set.fiveShu},
                               {"pointCard", set.pointCard},
                               {"eightVessels", set.eightVessels},
                               {"report", set.report},
                               {"help", set.help},
                               {"planner", set.planner},
                               {"settings", set.settings}});
    return named;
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

/// A session around one method's window, of the class `Window`, which the tests open as
/// a user does.
template <class Window>
struct MethodSession : WindowTour {
  MethodSession(std::string_view methodKey, const Moment& start, std::optional<double> longitude = std::nullopt,
                const QTimeZone& zone = QTimeZone::utc())
      : WindowTour(start, longitude, zone), key(methodKey) {}

  Window* window() { return static_cast<Window*>(windows.set().method(key)); }

  /// Opens the window from the main window, which takes a new moment from the clock.
  void open() {
    windows.set().main->show();
    Click(windows.set().main, (std::string(key) + "Button").c_str());
  }

  /// Sets the clock, leaves the window if it is open, and opens it again.
  void openAt(const Moment& moment) {
    clock.set(moment);
    if (window()->isVisible()) Click(window(), "backButton");
    open();
  }

  std::string_view key;
};

}  // namespace korvel::testing
