#pragma once

#include <QString>

namespace korvel {

/// The one line the program says when it has no display to open: in Russian and English,
/// and in the English edition in English alone. Qt fails before the program's
/// translations are installed, so the edition picks the line itself.
QString NoDisplayMessage();

/// The line the program ends with when the system refuses it a thread, the source of its translation.
extern const char kThreadRefusedMessage[];

/// Keeps Qt's messages that mean nothing to a user off the terminal (a missing runtime
/// folder, a platform that cannot raise a window), and turns Qt's failure to open a
/// display that is named but not there into the program's own line and status 1, instead
/// of an abort with advice to reinstall. A thread the system refuses Qt ends the program
/// with kThreadRefusedMessage and status 1 at once, before Qt waits for it for ever.
/// Every other message goes on as Qt writes it.
void InstallQtMessageFilter();

}  // namespace korvel
