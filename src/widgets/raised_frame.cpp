#include "widgets/raised_frame.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/controls.h"

namespace korvel {

QWidget* RaisedFrame(QWidget* parent, const char* name, QWidget* inside) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->addWidget(inside);
  return frame;
}

FramedLabel MakeFramedLabel(QWidget* parent, const QString& name, const QString& text, const QColor& colour,
                            Qt::Alignment alignment) {
  QLabel* label = MakeLabel(parent, (name + QStringLiteral("Label")).toLatin1().constData(), text, colour);
  label->setAlignment(alignment);
  return {RaisedFrame(parent, (name + QStringLiteral("Frame")).toLatin1().constData(), label), label};
}

}  // namespace korvel
