#pragma once

#include <QList>

class QTranslator;

namespace korvel {

/// Gives Qt's own texts, those of its file, print and preview dialogs and of the text
/// fields' menu, in Russian, as every other text of the Russian edition is, whatever the
/// system's language; the English edition needs nothing, Qt's texts being English. The
/// translation is a resource of the Windows program; on Linux it is read from Qt's
/// translations folder. Without it, Qt's texts stay English. Call once the application
/// exists; returns whether the translation was found.
bool InstallQtTranslation();

/// In the English edition, translates the program's texts, whose sources are Russian:
/// every file the program carries as :/translations/en/<area>.qm, whichever part of the
/// program each covers. Nothing in the Russian edition. Call once the application
/// exists, before any text is made; returns the translators installed, which the
/// application owns.
QList<QTranslator*> InstallProgramTranslations();

}  // namespace korvel
