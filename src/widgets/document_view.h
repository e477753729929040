#pragma once

#include <memory>

class QTextDocument;
class QTextEdit;
class QUrl;

namespace korvel {

/// Shows a document read whole in the view, in place of the one it showed, which is
/// deleted. The view owns the new document. A table wider than the view is shrunk to
/// its width, its columns keeping their proportions, so that the view never scrolls
/// sideways; so is a nested table wider than its cell. A paragraph's tab stop beyond the
/// view's width stands at its right edge.
void ShowDocument(QTextEdit& view, std::unique_ptr<QTextDocument> document);

/// Follows a link within the document the view shows ("#name", to a bookmark, as a table
/// of contents links to its headings) by scrolling the view there. False for a link out
/// of the document; a UserError when the document has no such bookmark.
bool FollowLinkWithin(QTextEdit& view, const QUrl& link);

}  // namespace korvel
