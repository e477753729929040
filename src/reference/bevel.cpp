#include "reference/bevel.h"

#include <QFrame>
#include <QVBoxLayout>

namespace korvel {

QWidget* Bevel(QWidget* parent, const char* name, QWidget* inside) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->addWidget(inside);
  return frame;
}

}  // namespace korvel
