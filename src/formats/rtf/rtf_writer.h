#pragma once

#include <QByteArray>

class QString;
class QTextDocument;
class QTextDocumentFragment;

namespace korvel::rtf {

// RTF of a document, for the clipboard and for generating the help texts and ten-day
// templates. Writes fonts, colours, bold, italic, underlines of their kinds, strike-out,
// capitals, sub- and superscript, sizes, paragraph alignment, indents and spacing, tab
// stops with their leaders, headings as the built-in heading styles with their outline
// level, tables with column widths, borders, shading, vertical alignment, merged cells
// and header rows (\trhdr), nested tables as Word does, PNG pictures, and links as
// HYPERLINK fields. Text is \uN with a Windows-1251 fallback, so that readers without
// Unicode still show Cyrillic. For word processors: Russian is the language of the
// document, of its Normal style and of every paragraph, for their spelling and
// hyphenation; the page is A4 with margins of 2 cm; a table's rows are kept whole on a
// page, and the paragraph before a table, its heading, on the table's page. Reading the
// result gives the same text and formats. A font that is a metric twin of a Windows one
// (Liberation Sans of Arial) names that one as its alternative (\falt). A table's columns
// without a width share what the others leave of the page.

QByteArray WriteRtf(const QTextDocument& document);
/// With a footer on every page: `footer` on the left, «Страница N из M» on the right, as
/// the printed pages have it.
QByteArray WriteRtf(const QTextDocument& document, const QString& footer);
/// A selection, for copying part of a document.
QByteArray WriteRtf(const QTextDocumentFragment& fragment);

}  // namespace korvel::rtf
