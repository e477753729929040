#pragma once

#include <memory>

class QString;
class QTextDocument;

namespace korvel {

/// Reads a data file into a new document, for a read-only view: RTF, or plain text when
/// the file is not RTF. The file is looked up in the working directory first, then beside
/// the program. A file that cannot be read, is too large, or runs the memory out raises a
/// UserError naming it, and nothing half-built is left behind. A file holding more than a
/// document may is cut, and its document ends with a line that says so.
std::unique_ptr<QTextDocument> ReadRichTextFile(const QString& fileName);

/// Where a data file is read from: the working directory, else beside the program; the
/// bare name when it is in neither.
QString FindDataFile(const QString& fileName);

}  // namespace korvel
