#pragma once

#include <memory>

class QTextDocument;
class QTextEdit;

namespace korvel {

/// Shows a document read whole in the view, in place of the one it showed, which is
/// deleted. The view owns the new document.
void ShowDocument(QTextEdit& view, std::unique_ptr<QTextDocument> document);

}  // namespace korvel
