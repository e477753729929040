#pragma once

#include <QByteArray>

class QTextDocument;

namespace korvel {

/// A document as an HTML file a browser and a screen reader take for what it is: Qt's
/// HTML, with the language of the page (Russian) and the header rows of its tables as
/// column headings (<th>) rather than plain cells. The title is the document's own.
QByteArray HtmlOf(const QTextDocument& document);

}  // namespace korvel
