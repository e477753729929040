#pragma once
// How the program meets whoever started it: the command line, the standard output and
// error, and whether there is a screen for windows. Linux and Windows hand these over
// differently (console_posix.cpp, console_windows.cpp); nothing else asks which. What
// the program prints is UTF-8 with "\n" line ends on both systems, byte for byte the
// same when it goes to a file or a pipe; a Windows console is given the same text as
// UTF-16, which it shows whatever its code page.

#include <QString>
#include <QStringList>

namespace korvel {

enum class Stream { Output, Error };

/// Sets the standard streams up before anything else opens a file (a closed standard
/// output must stay closed rather than become the next file opened).
void PrepareStandardStreams();

/// The arguments after the program's name, as Unicode, before any QCoreApplication
/// exists: Windows gives them from its wide command line, not from `argv`, whose
/// narrow code page has no room for Cyrillic.
QStringList CommandLineArguments(int argc, char** argv);

/// Writes all of `text`; the system's reason, for a person, when it could not, else an
/// empty string.
QString WriteTo(Stream stream, const QString& text);

/// Whether windows can be shown: a display named on Linux, the desktop on Windows.
bool ScreenAvailable();

}  // namespace korvel
