#include "widgets/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace korvel {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  SetTextColour(label, colour);
  return label;
}

void ReserveWidthFor(QLabel* label, const QStringList& texts) {
  const QString shown = label->text();
  int width = label->minimumWidth();
  // The label's own size hint counts its margins, indent and font as it will draw them.
  for (const QString& text : texts) {
    label->setText(text);
    width = std::max(width, label->sizeHint().width());
  }
  label->setText(shown);
  label->setMinimumWidth(width);
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void SetBold(QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
}

QLabel* MakePicture(QWidget* parent, const char* name, QSize size) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(name));
  picture->setFixedSize(size);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return picture;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace korvel
