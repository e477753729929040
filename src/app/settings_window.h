#pragma once

#include <vector>

#include "settings/user_settings.h"
#include "widgets/fixed_dialog.h"
#include "widgets/reading_switch.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace korvel {

struct Place;
class TimeSource;

/// «Настройки»: by which time the double-hours are counted — the computer's clock, or
/// true solar time at a place of the list, found by its name, or at a longitude typed
/// in — with how far the sun's time stands from the clock's today; the methods'
/// defaults, a switch for each reading of `readings`; and the language of the interface,
/// for the next start. «OK» (and Enter) asks for the settings shown to be kept, «Отмена»
/// (and Esc) leaves them as they were; the window itself keeps nothing.
class SettingsWindow : public FixedDialog {
  Q_OBJECT

 public:
  SettingsWindow(const TimeSource& time, MethodReadingList readings);

  /// Puts the settings into the controls; the caller shows the window.
  void showSettings(const UserSettings& settings);
  /// The settings as the controls have them; the planner's are those last shown.
  UserSettings chosenSettings() const;

  /// How far the sun's time stands from the clock's, at the longitude shown.
  void refresh() override;

 signals:
  void accepted();
  void cancelled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLayout* makeTimeGroup();
  QLayout* makeMethodsGroup();
  QLayout* makeLanguageRow();
  void findPlaces(const QString& query);
  void choosePlace(int row);
  void typeLongitude();
  void update();
  void accept();

  const TimeSource& time_;
  UserSettings shown_;
  const Place* place_ = nullptr;  ///< the place chosen in the list; none for a longitude typed in
  QRadioButton* clockRadio_;
  QRadioButton* solarRadio_;
  QLineEdit* placeSearchEdit_;
  QListWidget* placeList_;
  QLineEdit* longitudeEdit_;
  QLabel* offsetLabel_;
  std::vector<ReadingSwitch> readingSwitches_;  ///< one for each reading, in the list's order
  QComboBox* languageBox_;
  QLabel* languageNoteLabel_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

}  // namespace korvel
