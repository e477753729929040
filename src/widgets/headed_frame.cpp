#include "widgets/headed_frame.h"

#include <qdrawutil.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "styles/colours.h"
#include "widgets/controls.h"

namespace korvel {
namespace {
constexpr int kHeadingIndent = 8;
}

HeadedFrame::HeadedFrame(QWidget* parent, const QString& heading, const char* headingName)
    : QWidget(parent),
      heading_(MakeLabel(this, headingName, heading, colours::kHeading)),
      body_(new QVBoxLayout(this)) {
  SetBold(heading_);
  // The spaces keep the frame's line off the letters; a screen reader reads the words.
  heading_->setAccessibleName(heading.trimmed());
  // The heading breaks the frame's top line, so it paints the window's background.
  heading_->setAutoFillBackground(true);
  heading_->adjustSize();
  body_->setContentsMargins(8, heading_->height() + 2, 8, 6);
  body_->setSpacing(4);
}

// The heading stands on the frame's line, from its indent: the frame is never narrower.
QSize HeadedFrame::minimumSizeHint() const {
  const QSize content = QWidget::minimumSizeHint();
  return {std::max(content.width(), heading_->width() + kHeadingIndent), content.height()};
}

void HeadedFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  heading_->move(kHeadingIndent, 0);
}

void HeadedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(0, heading_->height() / 2, 0, 0);
  qDrawShadePanel(&painter, frame, palette(), false, 1);
}

}  // namespace korvel
