#pragma once

class QMimeData;
class QTextDocument;

namespace korvel {

/// A document in every form a word processor or a plain editor may ask for: RTF (as
/// text/rtf, which Word and WordPad ask for, and application/rtf, which LibreOffice and
/// others on Linux also offer and take), HTML, and text with tabs between the cells.
QMimeData* DocumentMimeData(const QTextDocument& document);

/// Puts the document on the clipboard in all those forms.
void CopyDocument(const QTextDocument& document);

}  // namespace korvel
