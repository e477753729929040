#pragma once

#include <QString>

namespace korvel {

/// The README of an installed copy: a program in PREFIX/lib/lomeran has it in
/// PREFIX/share/doc/lomeran/README.md. Empty when it is not there, as in a build tree.
QString InstalledReadme(const QString& programFolder);

/// The about box's line on where remarks go: the installed README by its path (from ~
/// when it lies in the home folder), else the README by name.
QString RemarksLine(const QString& programFolder);

}  // namespace korvel
