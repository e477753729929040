#include "calendar/boundary_timer.h"

namespace korvel {

QtBoundaryTimer::QtBoundaryTimer() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // The call may arm the timer again, which replaces due_.
    const std::function<void()> due = std::move(due_);
    if (due) due();
  });
}

void QtBoundaryTimer::startOnce(std::chrono::milliseconds delay, std::function<void()> due) {
  due_ = std::move(due);
  timer_.start(delay);
}

}  // namespace korvel
