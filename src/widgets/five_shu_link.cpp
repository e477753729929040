#include "widgets/five_shu_link.h"

#include <QBoxLayout>
#include <QLabel>

#include "catalogue/confluent_vessels.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/point_link.h"

namespace korvel {

FiveShuLink::FiveShuLink(QWidget* parent)
    : caption_(MakeLabel(parent, "fiveShuCaption", tr("среди пяти шу-точек:"), Qt::black)),
      link_(new PointLink(parent, "fiveShuLink")) {
  caption_->setBuddy(link_);
  for (QWidget* widget : std::initializer_list<QWidget*>{caption_, link_}) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }
}

void FiveShuLink::addTo(QBoxLayout& layout) const {
  layout.addWidget(caption_);
  layout.addWidget(link_);
}

void FiveShuLink::reserveWidth(const QStringList& names) { ReserveWidthFor({link_}, names); }

void FiveShuLink::show(std::string_view key) {
  const bool fiveShu = HasFiveShuCard(key);
  if (fiveShu)
    link_->showPoint(Utf8(PointName(*FindPoint(key))), Utf8(key));
  else
    link_->clearPoint();
  caption_->setVisible(fiveShu);
  link_->setVisible(fiveShu);
}

}  // namespace korvel
