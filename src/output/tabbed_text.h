#pragma once

#include <QString>

class QTextDocument;

namespace korvel {

/// The document as plain text for an e-mail or a plain editor: a paragraph a line, and a
/// table a row a line with a tab between its cells; the lines of one cell are joined by
/// a space, so that a cell never breaks its row. Lines end with '\n'.
QString TabbedText(const QTextDocument& document);

}  // namespace korvel
