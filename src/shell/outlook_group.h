#pragma once

#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace korvel {

class HeadedFrame;

/// " Затем будут открыты: ": the seven following double-hours of a method window, each a
/// time label (black) above a point label.
class OutlookGroup {
 public:
  static constexpr int kRows = 7;

  /// Row k's labels are named timeName + k and pointName + k; a window whose first row
  /// goes without its number gives firstRowNumbered = false.
  OutlookGroup(QWidget* parent, const char* timeName, const char* pointName, bool firstRowNumbered);

  HeadedFrame* group() const { return group_; }
  QLabel* time(int row) const { return times_[static_cast<std::size_t>(row - 1)]; }
  QLabel* point(int row) const { return points_[static_cast<std::size_t>(row - 1)]; }

 private:
  HeadedFrame* group_;
  std::array<QLabel*, kRows> times_{};
  std::array<QLabel*, kRows> points_{};
};

}  // namespace korvel
