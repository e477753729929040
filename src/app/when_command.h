#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "app/command_line.h"
#include "calendar/double_hour_times.h"
#include "calendar/moment.h"

namespace korvel {

/// What a command without windows answers: its output, or its message on stderr, and
/// the status the program ends with.
struct CommandResult {
  int status = 0;
  QByteArray output;  ///< for stdout
  QString message;    ///< for stderr, ending with a line break
};

/// --when: the openings of the point from --from (else `today`, a date of the time the
/// signs follow) for --days, as a readable table, as JSON, or written to --output in the
/// format of its extension. A point that is unknown or ambiguous ends with status 2 and
/// up to five suggestions. `stampUtc` dates an iCalendar export.
CommandResult RunWhen(const Options& options, const MethodReadings& readings, const Moment& today,
                      std::int64_t stampUtc, const DoubleHourTimes& times);

/// Whether RunWhen writes a file, for which the program needs Qt's fonts and printing.
bool WhenWritesFile(const Options& options);

/// --report: the ten-day report from `now` (of the time the signs follow), written to
/// the file in the format of its extension: PDF, RTF or HTML.
CommandResult RunReport(const Options& options, const MethodReadings& readings, const Moment& now,
                        const DoubleHourTimes& times);

}  // namespace korvel
