#include "widgets/focus_mark.h"

#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "styles/colours.h"

namespace korvel {
namespace {

constexpr int kRingWidth = 2;

// The style's ring is a pale line that reads at under 3 : 1 on silver and beside the
// control's own border; ours is navy, which reads at 8 : 1 on silver, 14 : 1 on white and
// 4.5 : 1 or more against the borders' greys.
class NavyRing : public QFocusFrame {
 public:
  using QFocusFrame::QFocusFrame;

 protected:
  // Only around a control: a ring with none, before the first focus, draws nothing.
  void paintEvent(QPaintEvent*) override {
    if (widget() == nullptr) return;
    QPainter painter(this);
    painter.setPen(QPen(colours::kNavy, kRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(kRingWidth / 2.0, kRingWidth / 2.0, -kRingWidth / 2.0, -kRingWidth / 2.0));
  }
};

// Puts the ring on the control as the focus comes and takes it off as the focus goes. The
// ring moves to the control's parent, which may delete it first as the window goes.
class FocusRing : public QObject {
 public:
  explicit FocusRing(QWidget* control) : QObject(control), control_(control), ring_(new NavyRing(control)) {}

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
