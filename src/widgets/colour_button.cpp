#include "widgets/colour_button.h"

#include <QPainter>

#include "widgets/colours.h"

namespace korvel {
namespace {

constexpr int kPadding = 4;
// Darker than the windows' silver, so that a pressed cell stands out from the table.
const QColor kPressed{0x80, 0x80, 0x80};

struct Face {
  QColor background;
  QColor caption;
};

}  // namespace

ColourButton::ColourButton(QWidget* parent, const QString& name, const QString& caption) : QAbstractButton(parent) {
  setObjectName(name);
  setText(caption);
  // Repaint on entering and leaving, for the navy face under the pointer.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ColourButton::sizeHint() const {
  return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2 * kPadding, kPadding);
}

void ColourButton::paintEvent(QPaintEvent*) {
  const Face face = isDown()       ? Face{kPressed, Qt::black}
                    : underMouse() ? Face{colours::kNavy, Qt::white}
                                   : Face{Qt::white, Qt::black};
  QPainter painter(this);
  painter.fillRect(rect(), face.background);
  painter.setPen(face.caption);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace korvel
