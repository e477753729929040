#pragma once

#include <QByteArray>

class QTextDocument;
class QTextDocumentFragment;

namespace korvel::rtf {

// RTF of a document, for the clipboard and for generating the ten-day templates.
// Writes fonts, colours, bold, italic, underline, strike-out, capitals, sub- and
// superscript, sizes, paragraph alignment, indents and spacing, tables with column
// widths, borders, shading and merged cells, and PNG pictures; nested tables become
// paragraphs of their cell. Text is \uN with a Windows-1251 fallback, so that readers
// without Unicode still show Cyrillic. Reading the result gives the same text and formats.

QByteArray WriteRtf(const QTextDocument& document);
/// A selection, for copying part of a document.
QByteArray WriteRtf(const QTextDocumentFragment& fragment);

}  // namespace korvel::rtf
