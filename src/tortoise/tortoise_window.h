#pragma once

#include "tortoise/tortoise_reading.h"
#include "widgets/method_window.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace korvel {

class PointLink;

/// The eight methods of the sacred tortoise for the double-hour of CurrentMoment: the
/// signs, the open confluent point with its trigram, vessel, pictures and description,
/// and the points of the seven following double-hours. A switch chooses for the run what
/// remainder 5 opens (the run's choice of kTortoiseFiveReading).
class TortoiseWindow : public MethodWindow {
  Q_OBJECT

 public:
  /// `readings` last for the run; the window's switch sets the reading of remainder 5.
  TortoiseWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times,
                 ReadingChoices& readings);

 signals:
  void eightVesselsTableRequested();

 private:
  QLayout* makeFiveSwitch();
  void chooseFive(int index);
  TortoiseFive five() const { return TortoiseFiveIn(readings_); }
  void reserveTextWidths();
  const ConfluentPoint& openPoint() const;
  void showOpening() override;
  Outlook outlook() const override;
  void showPictures() override;

  ReadingChoices& readings_;
  PointLink* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* vesselLabel_;
  QComboBox* fiveBox_;
  QPushButton* eightVesselsButton_;
};

}  // namespace korvel
