#pragma once

#include "widgets/method_window.h"

class QLabel;

namespace korvel {

struct FeitengOpening;

/// The flying eight methods for the double-hour of CurrentMoment: the signs, the point
/// its hour stem opens with its trigram, vessel, pictures and description, the partner
/// it is used with, and the points of the seven following double-hours.
class FeitengWindow : public MethodWindow {
  Q_OBJECT

 public:
  FeitengWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times);

 private:
  QWidget* makeOpenPointGroup();
  QWidget* makePartnerGroup();
  void reserveTextWidths();
  FeitengOpening opening() const;
  void showOpening() override;
  Outlook outlook() const override;
  void showPictures() override;

  QLabel* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* trigramLabel_;
  QLabel* vesselLabel_;
  QLabel* partnerLabel_;
  QLabel* partnerVesselLabel_;
};

}  // namespace korvel
