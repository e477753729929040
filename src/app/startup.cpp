#include "app/startup.h"

#include "app/about_box.h"
#include "app/method_registry.h"
#include "app/settings_keeping.h"
#include "app/settings_window.h"
#include "calendar/time_source.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "widgets/method_window.h"

namespace korvel {

// Each window refreshes once at creation; a failure there is shown and start-up goes on.
template <class Window>
Window* Windows::own(std::unique_ptr<Window> window) {
  Window* created = window.get();
  owned_.push_back(std::move(window));
  ReportErrors([created] { created->refresh(); });
  return created;
}

template <class Window, class... Args>
Window* Windows::create(Args&&... args) {
  return own(std::make_unique<Window>(std::forward<Args>(args)...));
}

Windows::Windows(TimeSource& time, MainWindow::DateRefusal refuse, KeptSettings& settings, MethodReadings readings,
                 Creation creation)
    : time_(time), settings_(settings), ticker_(time, moment_), readings_(readings), times_(time.times()) {
  set_.main = create<MainWindow>(ticker_, std::move(refuse));
  if (dateRefused()) return;
  if (creation == Creation::AllAtOnce)
    createTheRest();
  else
    QObject::connect(
        set_.main, &MainWindow::firstFramePainted, set_.main, [this] { createTheRest(); }, Qt::QueuedConnection);
}

void Windows::createTheRest() {
  if (navigation_) return;
  set_.about = create<AboutBox>();
  const MethodWindowContext context{moment_, times_, readings_};
  for (const MethodEntry& method : Methods()) set_.methods.push_back(own(method.makeWindow(method, context)));
  set_.fiveShu = create<FiveShuWindow>();
  set_.pointCard = create<PointCard>();
  set_.eightVessels = create<EightVesselsWindow>();
  set_.report = own(DaysReport().makeWindow(time_.signsClock(), times_, readings_));
  set_.help = create<HelpWindow>();
  set_.planner = create<PlannerWindow>(moment_, PlannerSettingsOf(readings_, times_));
  set_.settings = create<SettingsWindow>(time_, Readings());
  navigation_.emplace(set_);
  keeping_ = std::make_unique<SettingsKeeping>(set_, settings_, time_, readings_, times_, *navigation_, ticker_);
  if (timer_ != nullptr) startTicker();
}

void Windows::followClock(BoundaryTimer& timer) {
  timer_ = &timer;
  if (navigation_) startTicker();
}

void Windows::startTicker() {
  ticker_.start(*timer_, [this](const MomentTicker::Tick& tick) { navigation_->followClock(tick); });
}

// Later windows may refer to earlier ones while they go, so they go first.
Windows::~Windows() {
  keeping_.reset();
  navigation_.reset();
  while (!owned_.empty()) owned_.pop_back();
}

}  // namespace korvel
