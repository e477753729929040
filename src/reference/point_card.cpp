#include "reference/point_card.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/point_catalogue.h"
#include "catalogue/point_resources.h"
#include "text/utf8.h"
#include "widgets/controls.h"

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
    : FixedDialog(QString(), QSize(212, 377), TitleButtons::None, Background::ToolTip, Sizing::Resizable),
      point_(this, DescriptionPlace::PointCard),
      charactersFrame_(FrameAround(this, point_.charactersPicture())),
      whenOpenButton_(MakeButton(this, "whenOpenButton", tr("Когда открыта…"))),
      closeButton_(MakeButton(this, "closeButton", tr("Закрыть"))) {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 6, 8, 8);
  page->setSpacing(4);
  page->addWidget(charactersFrame_, 0, Qt::AlignHCenter);
  page->addWidget(point_.locationPicture(), 0, Qt::AlignHCenter);
  page->addWidget(point_.descriptionBox(), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(whenOpenButton_);
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  page->addLayout(buttons);

  setFocusOnShow(closeButton_);
  setCloseButton(closeButton_);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
  connect(whenOpenButton_, &QPushButton::clicked, this, [this] { emit whenOpenRequested(key_); });
}

void PointCard::showPoint(const QString& key) {
  if (const CataloguePoint* point = FindPoint(key.toStdString())) fill(*point);
}

// The card shows itself before anything in it changes.
void PointCard::fill(const CataloguePoint& point) {
  ShowOrRaise(this);
  key_ = Utf8(point.key);
  setWindowTitle(Utf8(PointName(point)));
  point_.show(CataloguedResources(point));
}

}  // namespace korvel
