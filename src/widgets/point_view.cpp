#include "widgets/point_view.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "catalogue/point_resources.h"
#include "files/picture_lookup.h"
#include "widgets/controls.h"
#include "widgets/picture_names.h"

namespace korvel {
namespace {

constexpr QSize kCharactersSize(64, 24);
constexpr QSize kLocationSize(180, 216);

}  // namespace

PointView::PointView(QWidget* parent, DescriptionPlace place)
    : charactersPicture_(MakePicture(parent, "charactersPicture", kCharactersSize)),
      locationPicture_(MakePicture(parent, "locationPicture", kLocationSize)),
      descriptionBox_(MakeDescriptionBox(parent, place)) {}

QWidget* PointView::descriptionBox() const { return descriptionBox_; }

void PointView::show(const PointResources& point) {
  PictureLookup lookup(point.module);
  fill(point, lookup);
  lookup.finish();
}

void PointView::fill(const PointResources& point, PictureLookup& lookup) {
  ShowDescription(descriptionBox_, lookup.text(point.descriptionId));
  NamePointPictures(charactersPicture_, locationPicture_, point.characters, point.name);
  ShowPicture(*charactersPicture_, lookup, point.charactersPicture);
  ShowPicture(*locationPicture_, lookup, point.locationPicture);
}

void PointView::setVisible(bool visible) {
  for (QWidget* widget : std::initializer_list<QWidget*>{charactersPicture_, locationPicture_, descriptionBox_})
    widget->setVisible(visible);
}

PointView::ReadingPlace PointView::readingPlace() const {
  return {descriptionBox_->toPlainText(), descriptionBox_->verticalScrollBar()->value()};
}

void PointView::returnTo(const ReadingPlace& place) {
  if (descriptionBox_->isVisible() && descriptionBox_->toPlainText() == place.text)
    descriptionBox_->verticalScrollBar()->setValue(place.scroll);
}

}  // namespace korvel
