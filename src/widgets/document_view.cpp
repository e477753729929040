#include "widgets/document_view.h"

#include <QTextDocument>
#include <QTextEdit>

namespace korvel {

void ShowDocument(QTextEdit& view, std::unique_ptr<QTextDocument> document) {
  // The view keeps the font it gives its documents, and the page size it lays them out
  // at, so that the new one is laid out once, at that size. A document that is the
  // view's child is deleted by the view when the next one takes its place.
  document->setDefaultFont(view.document()->defaultFont());
  document->setPageSize(view.document()->pageSize());
  document->setParent(&view);
  view.setDocument(document.release());
}

}  // namespace korvel
