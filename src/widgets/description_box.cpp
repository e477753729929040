#include "widgets/description_box.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "text/han_faces.h"
#include "widgets/focus_mark.h"

namespace korvel {
namespace {

// The middle column of the method windows, as wide as the location picture above it and a margin.
constexpr int kMethodColumnWidth = 200;
// Below this a description's Han characters are no longer legible.
constexpr double kLeastPointSize = 9.0;

QFont DescriptionFont(const QFont& windowFont) {
  QFont font = windowFont;
  font.setPointSizeF(std::max(windowFont.pointSizeF(), kLeastPointSize));
  // The face the window's family stands for comes first, so that Latin and Cyrillic
  // letters stay in it; a generic name ("Sans Serif") would hand them to the Han faces.
  font.setFamilies(QStringList{QFontInfo(windowFont).family()} + HanFaces());
  return font;
}

}  // namespace

QPlainTextEdit* MakeDescriptionBox(QWidget* parent, DescriptionPlace place) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QStringLiteral("descriptionBox"));
  box->setAccessibleName(QCoreApplication::translate("korvel::DescriptionBox", "Описание точки"));
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setTabChangesFocus(true);
  box->setFont(DescriptionFont(box->font()));
  MarkFocus(box);
  if (place == DescriptionPlace::MethodWindow) box->setFixedWidth(kMethodColumnWidth);
  return box;
}

void ShowDescription(QPlainTextEdit* box, const QString& text) {
  box->setPlainText(text);
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

}  // namespace korvel
