#pragma once

// helpgen: one help text from Markdown to RTF. Qt reads the Markdown into a
// QTextDocument (GitHub dialect, so tables work); BuildHelpDocument then gives it what
// the RTF writer can carry and a reader of the help window expects: real point sizes for
// the headings, which keep their Markdown level (the writer gives it as a heading style
// with its outline level, for a word processor's outline), list markers as text, and
// tables with ruled cells and a header row whose columns fit the help window; a cell
// that holds only "^^" joins the cell above it. A channel code keeps to its name and a
// pair of signs to one line (keep_together.h). korvel::rtf::WriteRtf writes the result.

class QString;
class QTextDocument;

namespace korvel::helpgen {

/// Replaces the content of document with the styled help text.
void BuildHelpDocument(const QString& markdown, QTextDocument& document);

}  // namespace korvel::helpgen
