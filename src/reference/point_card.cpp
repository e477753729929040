#include "reference/point_card.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/point_catalogue.h"
#include "files/resource_module.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/description_box.h"
#include "widgets/picture_names.h"

namespace korvel {
namespace {

QFrame* FrameAround(QWidget* parent, QLabel* picture) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QStringLiteral("charactersFrame"));
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(picture);
  return frame;
}

}  // namespace

PointCard::PointCard()
    : FixedDialog(QString(), QSize(212, 377), TitleButtons::None, Background::ToolTip),
      locationPicture_(MakePicture(this, "locationPicture", {180, 216})),
      charactersPicture_(MakePicture(this, "charactersPicture", {64, 24})),
      charactersFrame_(FrameAround(this, charactersPicture_)),
      descriptionBox_(MakeDescriptionBox(this, DescriptionPlace::PointCard)),
      closeButton_(MakeButton(this, "closeButton", QStringLiteral("Закрыть"))) {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 6, 8, 8);
  page->setSpacing(4);
  page->addWidget(charactersFrame_, 0, Qt::AlignHCenter);
  page->addWidget(locationPicture_, 0, Qt::AlignHCenter);
  page->addWidget(descriptionBox_, 1);
  page->addWidget(closeButton_, 0, Qt::AlignHCenter);

  setFocusOnShow(closeButton_);
  setCloseButton(closeButton_);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
}

void PointCard::showPoint(const QString& key) {
  if (const CataloguePoint* point = FindPoint(key.toStdString())) fill(*point);
}

// The card shows itself before anything in it changes, and the description is painted
// before the pictures load: a missing picture stops the fill with title and text set.
void PointCard::fill(const CataloguePoint& point) {
  ShowOrRaise(this);
  setWindowTitle(Utf8(point.displayName));
  const ResourceModule module(Utf8(ModuleFileName(point.module)));
  description_ = ModuleText(module, point.descriptionId);
  ShowDescription(descriptionBox_, description_);
  NamePointPictures(charactersPicture_, locationPicture_, point.characters, point.displayName);
  ShowModulePicture(*charactersPicture_, module, CharactersPicture(point.key));
  ShowModulePicture(*locationPicture_, module, LocationPicture(point.key));
}

}  // namespace korvel
