#pragma once

#include <QCoreApplication>

class QLabel;
class QWidget;

namespace korvel {

class HeadedFrame;
struct Moment;

/// One sign's name label and picture.
struct SignRow {
  QLabel* name = nullptr;
  QLabel* picture = nullptr;
};

/// The day group and the double-hour group that the main window and both method windows
/// show: a stem row and a branch row each, with caption, blue name and 24×24 picture.
/// The controls are named dayHeading, dayStemCaption, dayStemLabel, dayStemPicture, and
/// so on for the day branch and the hour's stem and branch.
class SignsGroups {
  Q_DECLARE_TR_FUNCTIONS(SignsGroups)

 public:
  explicit SignsGroups(QWidget* parent);

  HeadedFrame* dayGroup() const { return dayGroup_; }
  HeadedFrame* hourGroup() const { return hourGroup_; }

  /// Fills the four names and pictures for the moment, pictures from Kwzg.dll. A picture
  /// that cannot be had stays empty; one message at the end tells what was missing.
  void fill(const Moment& moment);

 private:
  HeadedFrame* dayGroup_;
  HeadedFrame* hourGroup_;
  SignRow dayStem_;
  SignRow dayBranch_;
  SignRow hourStem_;
  SignRow hourBranch_;
};

}  // namespace korvel
