#pragma once

#include <QDateEdit>

namespace korvel {

/// A date field in the form dd.MM.yyyy with its calendar, which drops down from the
/// arrow, or from the keyboard by F4 or Alt+Down as a drop-down list does.
class DateField : public QDateEdit {
  Q_OBJECT

 public:
  DateField(QWidget* parent, const char* name);

  /// Drops the calendar down under the field.
  void openCalendar();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace korvel
