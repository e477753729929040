#pragma once

#include "widgets/method_window.h"
#include "ziwu/ziwu_reading.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace korvel {

class PointLink;
struct ZiwuCell;

/// The Ziwu method by heavenly stems for the double-hour of CurrentMoment: the signs, the
/// channel on duty, the open point with its five shu type, channel, passing points,
/// pictures and description (or the notice that none is open), and the seven following
/// double-hours, red where no point opens. The open point and each passing point are links to their cards. A switch
/// fills the closed hours for the run (the run's choice of kZiwuFillReading), which the report follows too.
class ZiwuWindow : public MethodWindow {
  Q_OBJECT

 public:
  /// `readings` last for the run: the window's switch sets the fill, the report reads it.
  ZiwuWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times, ReadingChoices& readings);

 signals:
  void fiveShuTableRequested();
  void reportRequested();

 private:
  QWidget* makeOpenPointGroup();
  QLayout* makeFillSwitch();
  void chooseFill(int index);
  ZiwuFill fill() const { return ZiwuFillIn(readings_); }
  void reserveTextWidths();
  int cellNumber() const;
  void showOpening() override;
  Outlook outlook() const override;
  void showPictures() override;
  void showCell(const ZiwuCell& cell);
  void showOpenPoint(const ZiwuCell& cell);
  void showNoPoint();
  void setOpenPointVisible(bool visible);

  ReadingChoices& readings_;
  QLabel* dutyLabel_;
  PointLink* pointLabel_;
  QLabel* noPointLabel_;
  QLabel* fiveShuTypeLabel_;
  QLabel* channelLabel_;
  QLabel* passingCaption_;
  PointLink* firstPassingLabel_;
  PointLink* secondPassingLabel_;
  QLabel* filledByLabel_;
  QComboBox* fillBox_;
  QPushButton* fiveShuButton_;
  QPushButton* reportButton_;
};

}  // namespace korvel
