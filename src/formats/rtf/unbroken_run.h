#pragma once

#include <QString>

namespace korvel::rtf {

/// Follows the letters since the last place a line may break, across the pieces of text
/// of one paragraph, and breaks a run longer than kMaxUnbrokenRun with a zero-width
/// space, which shows nothing and lets the line break there.
class UnbrokenRun {
 public:
  QString withBreaks(const QString& text);
  /// A paragraph or cell ends: the next text starts a line of its own.
  void reset() { length_ = 0; }

 private:
  int length_ = 0;
};

}  // namespace korvel::rtf
