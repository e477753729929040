#pragma once
// Checks that a person can read everything a window shows: no label cut short, and the
// end of a long description within reach of the scroll bar.

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>

namespace korvel::testing {

/// The labels of a shown window that do not show their whole text: narrower than the
/// text needs, or reaching past the window's edge.
inline QStringList ClippedLabels(QWidget* window) {
  if (window->layout() != nullptr) window->layout()->activate();
  QApplication::processEvents();
  QStringList clipped;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
    const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
    const bool narrow = !label->wordWrap() && label->width() < label->sizeHint().width();
    if (narrow || !window->rect().contains(inWindow)) clipped << label->objectName() + ": " + label->text();
  }
  return clipped;
}

/// Whether scrolling the box down brings the last line of its text into view.
inline bool EndIsReachable(QPlainTextEdit* box) {
  QApplication::processEvents();
  QScrollBar* scroll = box->verticalScrollBar();
  scroll->setValue(scroll->maximum());
  QTextCursor end(box->document());
  end.movePosition(QTextCursor::End);
  const bool reachable = box->cursorRect(end).bottom() <= box->viewport()->height();
  scroll->setValue(0);
  return reachable;
}

/// Whether the box shows the start of its text.
inline bool StartIsShown(const QPlainTextEdit* box) { return box->verticalScrollBar()->value() == 0; }

}  // namespace korvel::testing
