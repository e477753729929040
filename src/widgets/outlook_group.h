#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "catalogue/outlook.h"

class QLabel;
class QWidget;

namespace korvel {

class DoubleHourTimes;
class HeadedFrame;
class PointLink;
struct Moment;

/// " Затем будут открыты: ": the seven following double-hours of a method window, each a
/// time label (black) above a point label, named outlookTime1 … 7 and outlookPoint1 … 7;
/// a point the catalogue has is a link to its card.
class OutlookGroup {
  Q_DECLARE_TR_FUNCTIONS(OutlookGroup)

 public:
  static constexpr int kRows = kOutlookRows;

  explicit OutlookGroup(QWidget* parent);

  HeadedFrame* group() const { return group_; }

  /// Keeps every point label wide enough for the widest of these texts.
  void reservePointWidth(const QStringList& texts);
  /// Writes each row of a method's outlook: its double-hour, the rows being those after
  /// the one of `moment`, by its label or by the clock when the times follow the sun; and
  /// what opens then, blue, or red where nothing opens.
  void show(const Outlook& outlook, const DoubleHourTimes& times, const Moment& moment);
  /// Row 1 is the double-hour after the current one.
  QLabel* time(int row) const { return times_[static_cast<std::size_t>(row - 1)]; }
  PointLink* point(int row) const { return points_[static_cast<std::size_t>(row - 1)]; }

 private:
  HeadedFrame* group_;
  std::array<QLabel*, kRows> times_{};
  std::array<PointLink*, kRows> points_{};
};

}  // namespace korvel
