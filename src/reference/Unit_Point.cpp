#include "reference/Unit_Point.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/resource_module.h"
#include "shell/utf8.h"

namespace korvel {
namespace {

QFrame* FrameAround(QWidget* parent, QLabel* picture) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QStringLiteral("Bevel1"));
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(picture);
  return frame;
}

QPlainTextEdit* MakeMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

}  // namespace

TPoint::TPoint()
    : FixedDialog(QString(), QSize(212, 377), TitleButtons::None, Background::ToolTip),
      Image_B(MakePicture(this, "Image_B", {180, 216})),
      Image_W(MakePicture(this, "Image_W", {64, 24})),
      Bevel1(FrameAround(this, Image_W)),
      Memo1(MakeMemo(this)),
      Button1(MakeButton(this, "Button1", QStringLiteral("Закрыть"))) {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 6, 8, 8);
  page->setSpacing(4);
  page->addWidget(Bevel1, 0, Qt::AlignHCenter);
  page->addWidget(Image_B, 0, Qt::AlignHCenter);
  page->addWidget(Memo1, 1);
  page->addWidget(Button1, 0, Qt::AlignHCenter);

  SetFocusOnShow(Button1);
  connect(Button1, &QPushButton::clicked, this, &TPoint::Button1Click);
}

// Each operation opens its own entry, looked up when the program is compiled.
#define KORVEL_CARD_OPERATION(key, ...)                              \
  void TPoint::key() {                                               \
    static constexpr const CataloguePoint* kPoint = FindPoint(#key); \
    Open(*kPoint);                                                   \
  }
KORVEL_POINT_CATALOGUE(KORVEL_CARD_OPERATION)
#undef KORVEL_CARD_OPERATION

// The card shows itself before anything in it changes, and the description is painted
// before the pictures load: a missing picture stops the fill with title and text set.
void TPoint::Open(const CataloguePoint& point) {
  ShowOrRaise(this);
  setWindowTitle(Utf8(point.displayName));
  const ResourceModule module(Utf8(ModuleFileName(point.module)));
  description_ = ModuleText(module, point.descriptionId);
  Memo1->setPlainText(description_);
  Memo1->repaint();
  Image_W->setPixmap(ModulePixmap(module, CharactersPicture(point.key)));
  Image_B->setPixmap(ModulePixmap(module, LocationPicture(point.key)));
}

void TPoint::Button1Click() { hide(); }

}  // namespace korvel
