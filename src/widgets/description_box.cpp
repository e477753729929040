#include "widgets/description_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include "widgets/focus_mark.h"

namespace korvel {
namespace {

// The middle column of the method windows, as wide as the location picture above it and a margin.
constexpr int kMethodColumnWidth = 200;
constexpr double kMethodFontScale = 0.8;

}  // namespace

QPlainTextEdit* MakeDescriptionBox(QWidget* parent, DescriptionPlace place) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QStringLiteral("descriptionBox"));
  box->setAccessibleName(QStringLiteral("Описание точки"));
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setTabChangesFocus(true);
  MarkFocus(box);
  if (place == DescriptionPlace::MethodWindow) {
    box->setFixedWidth(kMethodColumnWidth);
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * kMethodFontScale);
    box->setFont(font);
  }
  return box;
}

void ShowDescription(QPlainTextEdit* box, const QString& text) {
  box->setPlainText(text);
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

}  // namespace korvel
