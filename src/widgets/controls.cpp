#include "widgets/controls.h"

#include <QAbstractButton>
#include <QAccessible>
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

namespace {

// The widest text by the widgets' font, each text measured once; then each widget's own
// size hint for it counts the margins, indent or indicator as the widget will draw them,
// and its height the line a widget still empty would not have.
template <class TextWidget>
void ReserveRoom(const QList<TextWidget*>& widgets, const QStringList& texts) {
  if (widgets.isEmpty() || texts.isEmpty()) return;
  const QFontMetrics metrics = widgets.front()->fontMetrics();
  QString widest;
  int widestAdvance = -1;
  for (const QString& text : QSet<QString>(texts.begin(), texts.end()))
    if (const int advance = metrics.horizontalAdvance(text); advance > widestAdvance) {
      widest = text;
      widestAdvance = advance;
    }
  for (TextWidget* widget : widgets) {
    const QString shown = widget->text();
    widget->setText(widest);
    widget->setMinimumSize(widget->minimumSize().expandedTo(widget->sizeHint()));
    widget->setText(shown);
  }
}

}  // namespace

void ReserveWidthFor(const QList<QLabel*>& labels, const QStringList& texts) { ReserveRoom(labels, texts); }

void ReserveButtonWidthFor(const QList<QAbstractButton*>& buttons, const QStringList& texts) {
  ReserveRoom(buttons, texts);
}

void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

void TellAboutField(QLabel* message, QWidget* field, const QString& text) {
  if (message->text() == text) return;
  message->setText(text);
  field->setAccessibleDescription(text);
  QAccessibleEvent changed(field, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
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
