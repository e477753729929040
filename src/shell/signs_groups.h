#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace korvel {

class HeadedFrame;
struct Moment;

/// The objectNames of the captions and headings, where a window names them.
struct SignsCaptionNames {
  const char* dayHeading = "";
  const char* dayStemCaption = "";
  const char* dayBranchCaption = "";
  const char* hourHeading = "";
  const char* hourStemCaption = "";
  const char* hourBranchCaption = "";
};

/// One sign's name label and picture.
struct SignRow {
  QLabel* name = nullptr;
  QLabel* picture = nullptr;
};

/// The day group and the double-hour group that the main window and both method windows
/// show: a stem row and a branch row each, with caption, blue name and 24×24 picture.
class SignsGroups {
 public:
  SignsGroups(QWidget* parent, const SignsCaptionNames& names = {});

  HeadedFrame* dayGroup() const { return dayGroup_; }
  HeadedFrame* hourGroup() const { return hourGroup_; }

  /// Fills the four names and pictures for the moment, pictures from Kwzg.dll. A picture
  /// that fails stops the filling there; the fields after it keep what they showed.
  void Print(const Moment& moment);

 private:
  HeadedFrame* dayGroup_;
  HeadedFrame* hourGroup_;
  SignRow dayGan_;
  SignRow dayZhi_;
  SignRow hourGan_;
  SignRow hourZhi_;
};

}  // namespace korvel
