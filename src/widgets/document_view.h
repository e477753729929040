#pragma once

#include <memory>

class QTextDocument;
class QTextEdit;

namespace korvel {

/// Shows a document read whole in the view, in place of the one it showed, which is
/// deleted. The view owns the new document. A table wider than the view is shrunk to
/// its width, its columns keeping their proportions, so that the view never scrolls
/// sideways; so is a nested table wider than its cell.
void ShowDocument(QTextEdit& view, std::unique_ptr<QTextDocument> document);

}  // namespace korvel
