#include "widgets/focus_mark.h"

#include <QEvent>
#include <QFocusFrame>
#include <QPointer>
#include <QWidget>

namespace korvel {
namespace {

// Puts the ring on the control as the focus comes and takes it off as the focus goes. The
// ring moves to the control's parent, which may delete it first as the window goes.
class FocusRing : public QObject {
 public:
  explicit FocusRing(QWidget* control) : QObject(control), control_(control), ring_(new QFocusFrame(control)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (ring_.isNull()) return false;
    if (event->type() == QEvent::FocusIn)
      ring_->setWidget(control_);
    else if (event->type() == QEvent::FocusOut)
      ring_->setWidget(nullptr);
    return false;
  }

 private:
  QWidget* control_;
  QPointer<QFocusFrame> ring_;
};

}  // namespace

void MarkFocus(QWidget* control) { control->installEventFilter(new FocusRing(control)); }

}  // namespace korvel
