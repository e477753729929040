#include "feiteng/feiteng_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/day_hour_signs.h"
#include "catalogue/trigrams.h"
#include "feiteng/feiteng_method.h"
#include "feiteng/feiteng_reads.h"
#include "files/picture_lookup.h"
#include "files/user_error.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/five_shu_link.h"
#include "widgets/headed_frame.h"
#include "widgets/point_link.h"

namespace korvel {
namespace {

template <class Field>
QStringList EveryOpening(Field field) {
  QStringList texts;
  for (const StemRow& stem : kStems) texts << Utf8(field(FeitengOpeningAt(stem.stem)));
  return texts;
}

}  // namespace

FeitengWindow::FeitengWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times)
    : MethodWindow(title, moment, times),
      pointLabel_(new PointLink(this, "pointLabel")),
      trigramPicture_(MakePicture(this, "trigramPicture", {24, 24})),
      trigramLabel_(MakeLabel(this, "trigramLabel", QString(), Qt::black)),
      vesselLabel_(MakeLabel(this, "vesselLabel", QString(), colours::kComputed)),
      partnerLabel_(new PointLink(this, "partnerLabel")),
      partnerVesselLabel_(MakeLabel(this, "partnerVesselLabel", QString(), colours::kComputed)),
      fiveShu_(this) {
  for (PointLink* link : {pointLabel_, partnerLabel_, fiveShu_.link()})
    connect(link, &PointLink::pointRequested, this, &MethodWindow::pointRequested);
  QWidget* openPoint = makeOpenPointGroup();
  QWidget* partner = makePartnerGroup();
  reserveTextWidths();
  layOutColumns({openPoint, partner}, {}, CharactersPlace::Elsewhere);
}

// " ОТКРЫТАЯ ТОЧКА: ": the point, its trigram by picture and name beside its characters,
// the vessel it opens; for Хоу-си and Цзу-линь-ци, a link to their card as five shu points.
QWidget* FeitengWindow::makeOpenPointGroup() {
  auto* group = new HeadedFrame(this, tr(" ОТКРЫТАЯ ТОЧКА: "));
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(trigramPicture_);
  pictures->addWidget(trigramLabel_);
  pictures->addSpacing(8);
  pictures->addWidget(point().charactersPicture());
  pictures->addStretch();
  group->body()->addWidget(pointLabel_);
  group->body()->addLayout(pictures);
  QLabel* caption = MakeLabel(group, "vesselCaption", tr("связана с сосудом"), Qt::black);
  caption->setBuddy(vesselLabel_);
  group->body()->addWidget(caption);
  group->body()->addWidget(vesselLabel_);
  fiveShu_.addTo(*group->body());
  return group;
}

// " В ПАРЕ С: ": the point of the other vessel of the pair, used together with it.
QWidget* FeitengWindow::makePartnerGroup() {
  auto* group = new HeadedFrame(this, tr(" В ПАРЕ С: "));
  group->body()->addWidget(partnerLabel_);
  group->body()->addWidget(partnerVesselLabel_);
  return group;
}

// Every point, trigram and vessel the method can show, so the columns never move.
void FeitengWindow::reserveTextWidths() {
  const QStringList points = EveryOpening([](const FeitengOpening& o) { return o.displayName; });
  ReserveWidthFor({pointLabel_, partnerLabel_}, points);
  fiveShu_.reserveWidth(points);
  ReserveWidthFor({trigramLabel_}, EveryOpening([](const FeitengOpening& o) { return o.trigramName; }));
  ReserveWidthFor({vesselLabel_, partnerVesselLabel_}, EveryOpening([](const FeitengOpening& o) { return o.vessel; }));
  reserveOutlookWidth(points);
}

FeitengOpening FeitengWindow::opening() const { return FeitengOpeningAt(HourStem(moment())); }

void FeitengWindow::showOpening() {
  const FeitengOpening open = opening();
  pointLabel_->showPoint(Utf8(open.displayName), Utf8(open.key));
  trigramLabel_->setText(Utf8(open.trigramName));
  vesselLabel_->setText(Utf8(open.vessel));
  partnerLabel_->showPoint(Utf8(open.partnerName), Utf8(open.partnerKey));
  partnerVesselLabel_->setText(Utf8(open.partnerVessel));
  fiveShu_.show(open.key);
}

Outlook FeitengWindow::outlook() const { return FeitengOutlook(HourStem(moment()), HourBranch(moment())); }

// The point's confluent card from Klg.dll, the trigram from the module of the trigrams.
void FeitengWindow::showPictures() {
  const FeitengOpening open = opening();
  DeferredErrors errors;
  errors.run([&] { point().show(FeitengPointResources(open)); });
  trigramPicture_->setAccessibleName(tr("триграмма %1").arg(Utf8(open.trigramName)));
  errors.run([&] {
    PictureLookup trigram(ModuleFileName(kTrigramModule));
    ShowPicture(*trigramPicture_, trigram, open.trigram);
    trigram.finish();
  });
  errors.raise();
}

}  // namespace korvel
