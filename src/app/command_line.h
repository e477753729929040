#pragma once

#include <QString>
#include <optional>

#include "app/method_readings.h"
#include "calendar/moment.h"

namespace korvel {

/// What the program was asked to do. Without options it simply runs.
struct Options {
  enum class Mode { Run, Json, Snapshot, CheckData };
  Mode mode = Mode::Run;
  std::optional<Moment> at;         ///< start the clock here instead of now
  std::optional<double> longitude;  ///< degrees east: count the double-hours by the sun there
  QString snapshotDir;
  MethodReadings readings;
};

/// A command line that ends the program at once: help, version, or a mistake.
struct ImmediateExit {
  int status = 0;
  QString text;
  bool toStandardError = false;
};

struct ParsedCommandLine {
  Options options;
  std::optional<ImmediateExit> exit;
};

/// Reads the arguments after the program name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace korvel
