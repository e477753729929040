#pragma once

#include "widgets/fixed_dialog.h"
#include "ziwu/ziwu_reading.h"

class QPushButton;
class QTextEdit;

namespace korvel {

class Clock;
class DoubleHourTimes;
struct Moment;

/// The table of open points for the ten days from now: the template of the first day's
/// stem (gan01.dat … gan10.dat), dated, ready to be copied into a word processor,
/// printed, or saved as PDF, RTF or HTML. With the closed hours filled, which no template
/// holds, the same table is built from the Ziwu table instead.
class ReportWindow : public FixedDialog {
  Q_OBJECT

 public:
  /// The clock is the one the signs are computed from (solar time when asked for); the
  /// fill is the run's, as the Ziwu window's switch sets it.
  ReportWindow(const Clock& clock, const DoubleHourTimes& times, const ReadingChoices& readings);

  /// Reads the clock once and builds the report of the ten days from that moment, the
  /// first of them its sexagenary day (from 23:00 the next calendar day), so template
  /// and dates always agree; the caller shows the window first. A template that cannot
  /// be read raises a UserError and the report keeps what it showed.
  void showReport();
  /// On a new day, the report of the ten days from it; until then the reader keeps the
  /// place.
  void followPresent() override;

 signals:
  void backRequested();

 private:
  void showReportFrom(const Moment& now);
  void copyToClipboard();
  void print();
  void save();

  const Clock& clock_;
  const DoubleHourTimes& times_;
  const ReadingChoices& readings_;
  QString period_;    ///< the report's ten days, for the footer of its pages
  QString fileName_;  ///< the name its printing offers for a file
  QTextEdit* reportView_;
  QPushButton* backButton_;
  QPushButton* copyButton_;
  QPushButton* printButton_;
  QPushButton* saveButton_;
};

}  // namespace korvel
