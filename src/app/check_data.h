#pragma once

#include <QStringList>

namespace korvel {

/// What a check of the data beside the program found: one line per problem, in the
/// run's edition, naming the file and the resource, and how much it looked at.
struct DataCheck {
  QStringList problems;
  int modules = 0;
  int strings = 0;
  int pictures = 0;
  int files = 0;
};

/// Checks, without showing anything, that the three modules hold every string and
/// picture the windows read from them, that each description fits the 512 characters
/// a window shows, that the help texts and the ten-day templates load as RTF and that
/// each template holds DAY_01 … DAY_10 once. Modules and files are looked up as the
/// windows look them up.
DataCheck CheckData();

/// The line that says everything is in place.
QString Summary(const DataCheck& check);

}  // namespace korvel
