#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QTextDocument;

namespace korvel {

/// The kinds of file a window saves, each named by its extension.
enum class SavedFormat { Pdf, Rtf, Html, Ics, Csv };

/// The format a file name's extension names, in any case; nothing for another one.
std::optional<SavedFormat> SavedFormatOf(const QString& path);

/// Writes the bytes to a file whole or not at all: into a temporary file beside it that
/// then takes its place, so a failed write never leaves half a file. A failure raises a
/// UserError that names the file and the reason.
void SaveFile(const QString& path, const QByteArray& bytes);

/// Saves a document as PDF, RTF or HTML, as the format asks; `period` goes into the
/// footer of each PDF page.
void SaveDocument(const QTextDocument& document, SavedFormat format, const QString& path, const QString& period);

}  // namespace korvel
