#pragma once

#include <QString>
#include <optional>

#include "files/saved_file.h"

class QTextDocument;

namespace korvel {

/// The kinds of file a window saves, each named by its extension.
enum class SavedFormat { Pdf, Rtf, Html, Ics, Csv };

/// The format a file name's extension names, in any case; nothing for another one.
std::optional<SavedFormat> SavedFormatOf(const QString& path);

/// Saves a document as PDF, RTF or HTML, as the format asks, through SaveFile; `period`
/// goes into the footer of each PDF page.
void SaveDocument(const QTextDocument& document, SavedFormat format, const QString& path, const QString& period);

}  // namespace korvel
