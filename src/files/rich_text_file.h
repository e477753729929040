#pragma once

class QString;
class QTextDocument;

namespace korvel {

/// Replaces the whole content of a rich-text document with a data file: RTF, or plain
/// text when the file is not RTF. The file is looked up in the working directory first, then
/// beside the program. A file that cannot be read raises a UserError naming it, and the
/// document keeps what it held.
void LoadRichTextFile(QTextDocument& document, const QString& fileName);

/// Where a data file is read from: the working directory, else beside the program; the
/// bare name when it is in neither.
QString FindDataFile(const QString& fileName);

}  // namespace korvel
