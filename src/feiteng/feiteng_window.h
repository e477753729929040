#pragma once

#include "widgets/five_shu_link.h"
#include "widgets/method_window.h"

class QLabel;

namespace korvel {

struct FeitengOpening;

/// The flying eight methods for the double-hour of CurrentMoment: the signs, the point
/// its hour stem opens with its trigram, vessel, pictures and description, the partner
/// it is used with, and the points of the seven following double-hours. The point's card is
/// its card as a confluent point; one that is also a five shu point links to that card too.
/// The point's and its partner's names are links to their cards.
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

  PointLink* pointLabel_;
  QLabel* trigramPicture_;
  QLabel* trigramLabel_;
  QLabel* vesselLabel_;
  PointLink* partnerLabel_;
  QLabel* partnerVesselLabel_;
  FiveShuLink fiveShu_;
};

}  // namespace korvel
