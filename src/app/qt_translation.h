#pragma once

namespace korvel {

/// Gives Qt's own texts, those of its file, print and preview dialogs and of the text
/// fields' menu, in Russian, as every other text of the program is, whatever the
/// system's language. The translation is a resource of the Windows program; on Linux it
/// is read from Qt's translations folder. Without it, Qt's texts stay English. Call once
/// the application exists; returns whether the translation was found.
bool InstallQtTranslation();

}  // namespace korvel
