#pragma once

#include <QList>
#include <QString>

namespace korvel::rcstrings {

struct StringRow;

/// The rows as a windres STRINGTABLE block, headed by a comment that names the source.
/// The block carries no LANGUAGE of its own: the module's .rc that includes it sets one.
QString StringTableRc(const QList<StringRow>& rows, const QString& sourceName);

/// A text as a windres string literal. windres reads C escapes inside a literal, so a
/// backslash is doubled; a quote is doubled, the resource compiler's own convention.
QString RcLiteral(const QString& text);

}  // namespace korvel::rcstrings
