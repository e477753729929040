#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/method_readings.h"
#include "calendar/moment.h"
#include "planner/point_openings.h"
#include "settings/user_settings.h"
#include "text/edition.h"

namespace korvel {

/// A reading's value given by its option, for this run.
struct GivenReading {
  const MethodReading* reading;
  std::size_t value;  ///< its place in the reading's values
};

/// What the program was asked to do. Without options it simply runs.
struct Options {
  enum class Mode { Run, Json, Snapshot, CheckData, When, Report };
  Mode mode = Mode::Run;
  std::optional<Moment> at;         ///< start the clock here instead of now
  std::optional<double> longitude;  ///< degrees east: count the double-hours by the sun there
  bool clock = false;               ///< --clock: by the clock, whatever longitude is stored
  QString snapshotDir;
  std::vector<GivenReading> readings;  ///< for this run, instead of the stored ones
  QString whenPoint;                   ///< --when: the point as typed
  bool whenJson = false;               ///< --when with --json
  std::optional<Moment> from;          ///< --from: the first day, at 0:00; today without it
  std::optional<int> days;             ///< --days: how many days; kDefaultPlannerDays without it
  QString output;                      ///< --output: the file --when writes, in the format of its extension
  QString reportFile;                  ///< --report: the file the ten-day report is written to
  std::optional<Edition> language;     ///< --lang: the edition of this run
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

/// What the run counts by: the stored settings, each one an option gives overridden for
/// this run only.
struct RunChoices {
  std::optional<double> longitude;  ///< degrees east; nothing: by the clock
  MethodReadings readings;
};
RunChoices ChoicesFor(const Options& options, const UserSettings& settings);

/// The name the program was started by, from the path of its start: "lomeran" for the
/// command a package installs, "Korvel" for the program itself.
QString ProgramName(const QString& path);

/// The edition --lang asks for, read before everything else so that the other options'
/// mistakes are told in it; nothing without --lang or with a value it does not know,
/// which ParseCommandLine then reports.
std::optional<Edition> LanguageAsked(const QStringList& arguments);

/// Reads the arguments after the program's name; `program` names it in the help and the
/// hint after a mistake. "--" ends the options.
ParsedCommandLine ParseCommandLine(const QStringList& arguments, const QString& program = QStringLiteral("Korvel"));

}  // namespace korvel
