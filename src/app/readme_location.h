#pragma once

#include <QString>

namespace korvel {

/// The README of an installed copy: a program in PREFIX/lib/lomeran has it in
/// PREFIX/share/doc/lomeran/README.md. Empty when it is not there, as in a build tree.
QString InstalledReadme(const QString& programFolder);

/// The README a user can open: the installed one, else the one beside the program (as the
/// Windows folder and zip have it). Empty when there is neither.
QString ReadmeFile(const QString& programFolder);

/// The about box's line on where remarks go: the installed README by its path (from ~
/// when it lies in the home folder), else the README by name.
QString RemarksLine(const QString& programFolder);

/// The same line as rich text, its README a link that opens the file, where there is one.
QString RemarksLink(const QString& programFolder);

}  // namespace korvel
