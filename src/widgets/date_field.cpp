#include "widgets/date_field.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace korvel {

DateField::DateField(QWidget* parent, const char* name) : QDateEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  setCalendarPopup(true);
}

// Qt drops the calendar only for a press on the arrow, so the field presses it there.
void DateField::openCalendar() {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
  const QPointF at = arrow.center();
  QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  mousePressEvent(&press);
}

void DateField::keyPressEvent(QKeyEvent* event) {
  const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
  const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
  if (f4 || altDown) return openCalendar();
  QDateEdit::keyPressEvent(event);
}

}  // namespace korvel
