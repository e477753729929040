#pragma once

#include <QDate>
#include <QString>
#include <span>
#include <vector>

#include "planner/opening_rows.h"
#include "planner/planner_fields.h"
#include "widgets/fixed_dialog.h"
#include "widgets/reading_switch.h"

class QCheckBox;
class QComboBox;
class QCompleter;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStringListModel;
class QTableWidget;
class QTableWidgetItem;

namespace korvel {

class CurrentMoment;
struct CataloguePoint;

/// How the run reads the methods and the time: the readings are the run's own, which the
/// method windows' switches and the planner's own change alike.
struct PlannerSettings {
  std::span<const PlannerMethodRow> methods;  ///< every method the planner may ask, in order
  MethodReadingList readings;                 ///< the methods' readings, a switch for each
  ReadingChoices& chosen;                     ///< the run's choice of each
  const DoubleHourTimes& times;               ///< by the clock, with the clock column, when a longitude is given
};

/// «Когда открыта точка»: a point, or a prescription of several (the list beside the
/// field: Enter adds the field's point, Delete removes the chosen one), a start date and a
/// number of days, the methods to ask; the table of every double-hour in which a chosen
/// method opens one of the points, by time. The answer follows each change at once. It is
/// copied, printed and saved from the document of the same answer. The method check boxes
/// are named "<method>Check" after the names of the methods. The readings it
/// asks by (a method's closed hours, a remainder's reading) stand beneath the methods
/// and are changed there as well.
class PlannerWindow : public FixedDialog {
  Q_OBJECT

 public:
  PlannerWindow(const CurrentMoment& moment, const PlannerSettings& settings);

  /// Starts at today's date, as the moment has it.
  void refresh() override;
  /// A new day moves the first day on, unless the user has chosen another one.
  void followPresent() override;

  /// Puts a catalogued point into the field; the caller shows the window.
  void showPoint(const QString& key);

  /// The point as typed, the methods and the number of days, as the user left them.
  PlannerFields fields() const;
  void showFields(const PlannerFields& fields);

  const PlannerResult& result() const { return result_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void backRequested();
  void helpRequested();
  /// A reading was changed here; what shows a method's table follows it.
  void readingsChanged();
  /// A role's link to the point the opening passes or pairs with asks for its card.
  void pointRequested(const QString& key);

 private:
  void offerCompletions(const QString& text);
  void addPoint();
  void removePoint();
  void chooseReading(const MethodReading& reading, int index);
  std::vector<std::string_view> prescription(const CataloguePoint* typed) const;
  /// Asks the query the fields make and shows its answer.
  void answerQuery();
  void fillTable();
  void setColumns(std::vector<std::size_t> columns);
  /// Where the role stands among the shown columns.
  int roleCell() const;
  void makeLink(QTableWidgetItem& role, std::string_view with);
  /// The point a row's role links to, by key; empty for a row without one.
  QString linkedPoint(int row) const;
  void openLinkedPoint(int row);
  void copyToClipboard();
  void print();
  void save();

  QDate today() const;

  const CurrentMoment& moment_;
  QDate shownToday_;  ///< the first day the window offered; the user may have chosen another
  PlannerSettings settings_;
  PlannerResult result_;
  QLineEdit* pointEdit_;
  QStringListModel* completions_;
  QCompleter* completer_;
  QLabel* pointLabel_;
  QListWidget* prescriptionList_;
  QPushButton* addButton_;
  QPushButton* removeButton_;
  QDateEdit* startDateEdit_;
  QSpinBox* daysSpin_;
  QLabel* daysLabel_;                           ///< what is wrong with the number of days
  std::vector<QCheckBox*> methodChecks_;        ///< one for each of the settings' methods
  std::vector<ReadingSwitch> readingSwitches_;  ///< one for each of the settings' readings
  std::vector<std::size_t> columns_;            ///< which of kOpeningColumns the table shows
  QTableWidget* resultTable_;
  QLabel* summaryLabel_;
  QPushButton* copyButton_;
  QPushButton* printButton_;
  QPushButton* saveButton_;
  QPushButton* helpButton_;
  QPushButton* backButton_;
};

}  // namespace korvel
