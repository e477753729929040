#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "formats/rtf/rich_text_file.h"

class QTextDocument;

namespace korvel {

/// Reads a data file into a new document, for a read-only view: RTF, or plain text when
/// the file is not RTF. The file is looked up in the working directory first, then beside
/// the program. A file that cannot be read, is too large, or runs the memory out raises a
/// UserError naming it, and nothing half-built is left behind; so does a damaged one (see
/// DamageOf). A file holding more than a document may is cut, and its document ends with a
/// line that says so.
std::unique_ptr<QTextDocument> ReadRichTextFile(const QString& fileName);

/// What shows that a file read was damaged, as the data check and the windows name it;
/// nothing when it looks whole. An RTF file cut off, or a file of bytes that are no text,
/// is what no writer of a help text or a template leaves.
std::optional<QString> DamageOf(const rtf::LoadResult& loaded);

/// Where a data file is read from: the working directory, else beside the program; the
/// bare name when it is in neither.
QString FindDataFile(const QString& fileName);

}  // namespace korvel
