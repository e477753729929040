#pragma once

#include <QByteArray>

class QTextDocument;
class QTextDocumentFragment;

namespace korvel::rtf {

// RTF of a document, for the clipboard and for generating the help texts and ten-day
// templates. Writes fonts, colours, bold, italic, underline, strike-out, capitals, sub-
// and superscript, sizes, paragraph alignment, indents and spacing, headings as the
// built-in heading styles with their outline level, tables with column widths,
// borders, shading, merged cells and header rows (\trhdr), nested tables as Word does,
// PNG pictures, and links as HYPERLINK fields. Text is \uN with a Windows-1251 fallback, so that readers without
// Unicode still show Cyrillic, and Russian is the language of the document and of every
// Cyrillic run, for the spelling of word processors. Reading the result gives the same
// text and formats.

QByteArray WriteRtf(const QTextDocument& document);
/// A selection, for copying part of a document.
QByteArray WriteRtf(const QTextDocumentFragment& fragment);

}  // namespace korvel::rtf
