#include "widgets/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "files/picture_lookup.h"

namespace korvel {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  SetTextColour(label, colour);
  return label;
}

void ReserveWidthFor(const QList<QLabel*>& labels, const QStringList& texts) {
  if (labels.isEmpty() || texts.isEmpty()) return;
  // The widest text by the labels' font, each text measured once; then each label's own
  // size hint for it counts the margins and indent as the label will draw them.
  const QFontMetrics metrics = labels.front()->fontMetrics();
  QString widest;
  int widestAdvance = -1;
  for (const QString& text : QSet<QString>(texts.begin(), texts.end()))
    if (const int advance = metrics.horizontalAdvance(text); advance > widestAdvance) {
      widest = text;
      widestAdvance = advance;
    }
  for (QLabel* label : labels) {
    const QString shown = label->text();
    label->setText(widest);
    label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
    label->setText(shown);
  }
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

void ShowPicture(QLabel& picture, PictureLookup& lookup, std::string_view name) {
  picture.setPixmap(lookup.pixmap(name, picture.size(), picture.devicePixelRatioF()));
}

QComboBox* MakeChoiceBox(QWidget* parent, const char* name, const QStringList& choices) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(choices);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace korvel
