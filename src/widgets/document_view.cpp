#include "widgets/document_view.h"

#include <QTextDocument>
#include <QTextEdit>

namespace korvel {

void ShowDocument(QTextEdit& view, std::unique_ptr<QTextDocument> document) {
  // The view keeps the font it gives its documents. It lays a new one out at its own
  // width as it takes it, after the document's first layout, which is skipped by a
  // null page size, so that the document is laid out once. A document that is the
  // view's child is deleted by the view when the next one takes its place.
  document->setDefaultFont(view.document()->defaultFont());
  document->setPageSize(QSizeF(0, 0));
  document->setParent(&view);
  view.setDocument(document.release());
}

}  // namespace korvel
