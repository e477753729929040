#pragma once

#include <array>

#include "widgets/method_window.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace korvel {

/// The Ziwu method by the branches for the double-hour of CurrentMoment: the signs, the
/// channel at its maximum, its points with their roles (reduce, reinforce, own, source),
/// the one chosen of them with its pictures and description, and the channels of the
/// seven following double-hours.
class NaziWindow : public MethodWindow {
  Q_OBJECT

 public:
  static constexpr int kPointRows = 4;

  NaziWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times);

 private:
  QWidget* makeHourGroup();
  void reserveTextWidths();
  void reserveCaptionHeights();
  void showOpening() override;
  Outlook outlook() const override;
  void showPictures() override;
  void showChosenPoint();

  QLabel* channelLabel_;
  std::array<QLabel*, kPointRows> roleLabels_{};
  std::array<QRadioButton*, kPointRows> pointButtons_{};
  QButtonGroup* points_;
};

}  // namespace korvel
