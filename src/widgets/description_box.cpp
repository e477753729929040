#include "widgets/description_box.h"

#include <QPlainTextEdit>

namespace korvel {
namespace {

// The middle column of the method windows, as wide as the location picture above it and a margin.
constexpr int kMethodColumnWidth = 200;
constexpr double kMethodFontScale = 0.8;

}  // namespace

QPlainTextEdit* MakeDescriptionBox(QWidget* parent, DescriptionPlace place) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QStringLiteral("descriptionBox"));
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (place == DescriptionPlace::PointCard) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
  }
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setFixedWidth(kMethodColumnWidth);
  QFont font = box->font();
  font.setPointSizeF(font.pointSizeF() * kMethodFontScale);
  box->setFont(font);
  return box;
}

}  // namespace korvel
