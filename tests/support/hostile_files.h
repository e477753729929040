#pragma once

// Files a careless or hostile user might put in place of one of the program's: FIFOs,
// devices, loops, and files that are big or costly to lay out. Each is made at run time
// beside a copy of the program, so that none is committed. The test of the program and
// the benchmark of it share this table.

#include <QString>
#include <span>

namespace korvel::test {

struct HostileFile {
  const char* name;  ///< what it is, as a test row
  const char* file;  ///< the installation's file it takes the place of
  /// Writes it at `path`; `original` is the file it replaces, for content to keep.
  void (*make)(const QString& path, const QString& original);
  const char* checkLine;      ///< the line --check-data prints for it; nullptr: the data is in order
  const char* windowMessage;  ///< part of what the windows report on stderr; nullptr: nothing
};

std::span<const HostileFile> HostileFiles();

/// Puts the hostile file in the place of the one at `path`, which is kept beside it as
/// `path`.original for the content the hostile file keeps.
void PutInPlace(const HostileFile& hostile, const QString& path);

/// The moment whose windows read every file of the table: its report reads gan06.dat.
inline constexpr const char* kHostileMoment = "2004-02-29 23:15";

}  // namespace korvel::test
