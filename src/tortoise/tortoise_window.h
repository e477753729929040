#pragma once

#include "tortoise/tortoise_method.h"
#include "widgets/method_window.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace korvel {

class PointLink;

/// The eight methods of the sacred tortoise for the double-hour of CurrentMoment: the
/// signs, the open confluent point with its trigram, vessel, pictures and description,
/// and the points of the seven following double-hours. A switch chooses for the run what
/// remainder 5 opens (TortoiseFive).
class TortoiseWindow : public MethodWindow {
  Q_OBJECT

 public:
  /// `five` lasts for the run; the window's switch sets it.
  TortoiseWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times, TortoiseFive& five);

 signals:
  void eightVesselsTableRequested();

 private:
  QLayout* makeFiveSwitch();
  void chooseFive(int index);
  void reserveTextWidths();
  const ConfluentPoint& openPoint() const;
  void showOpening() override;
  Outlook outlook() const override;
  void showPictures() override;

  TortoiseFive& five_;
  PointLink* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* vesselLabel_;
  QComboBox* fiveBox_;
  QPushButton* eightVesselsButton_;
};

}  // namespace korvel
