#pragma once

#include <QString>
#include <span>
#include <vector>

#include "planner/opening_rows.h"
#include "widgets/fixed_dialog.h"

class QCheckBox;
class QCompleter;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStringListModel;
class QTableWidget;

namespace korvel {

class CurrentMoment;

/// How the run reads the methods and the time: the readings are the run's own, which the
/// method windows' switches change, so the planner follows them.
struct PlannerSettings {
  std::span<const PlannerMethodRow> methods;  ///< every method the planner may ask, in order
  const ZiwuFill& ziwuFill;
  const TortoiseFive& tortoiseFive;
  DoubleHourTimes times;  ///< by the clock, with the clock column, when a longitude is given
};

/// «Когда открыта точка»: a point, a start date and a number of days, the methods to ask;
/// the table of every double-hour in which a chosen method opens the point, by time. The
/// answer follows each change at once. It is copied, printed and saved from the document
/// of the same answer. The method check boxes are named "<method>Check" after the names
/// of the methods ("ziwuCheck").
class PlannerWindow : public FixedDialog {
  Q_OBJECT

 public:
  PlannerWindow(const CurrentMoment& moment, const PlannerSettings& settings);

  /// Starts at today's date, as the moment has it.
  void refresh() override;

  /// Puts a catalogued point into the field; the caller shows the window.
  void showPoint(const QString& key);

  const PlannerResult& result() const { return result_; }

 signals:
  void backRequested();
  void helpRequested();

 private:
  void offerCompletions(const QString& text);
  /// Asks the query the fields make and shows its answer.
  void answerQuery();
  void fillTable();
  void copyToClipboard();
  void print();
  void save();

  const CurrentMoment& moment_;
  PlannerSettings settings_;
  PlannerResult result_;
  QLineEdit* pointEdit_;
  QStringListModel* completions_;
  QCompleter* completer_;
  QLabel* pointLabel_;
  QDateEdit* startDateEdit_;
  QSpinBox* daysSpin_;
  QLabel* daysLabel_;                     ///< what is wrong with the number of days
  std::vector<QCheckBox*> methodChecks_;  ///< one for each of the settings' methods
  std::vector<std::size_t> columns_;      ///< which of kOpeningColumns the table shows
  QTableWidget* resultTable_;
  QLabel* summaryLabel_;
  QPushButton* copyButton_;
  QPushButton* printButton_;
  QPushButton* saveButton_;
  QPushButton* helpButton_;
  QPushButton* backButton_;
};

}  // namespace korvel
