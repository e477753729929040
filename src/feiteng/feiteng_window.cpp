#include "feiteng/feiteng_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "catalogue/trigrams.h"
#include "feiteng/feiteng_method.h"
#include "feiteng/feiteng_reads.h"
#include "files/picture_lookup.h"
#include "files/user_error.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/method_columns.h"

namespace korvel {
namespace {

template <class Field>
QStringList EveryOpening(Field field) {
  QStringList texts;
  for (const StemRow& stem : kStems) texts << Utf8(field(FeitengOpeningAt(stem.stem)));
  return texts;
}

}  // namespace

FeitengWindow::FeitengWindow(const CurrentMoment& moment, const DoubleHourTimes& times)
    : FixedDialog(QStringLiteral("Восемь методов Фэй-тэн"), QSize(632, 397), TitleButtons::None, Background::Silver),
      moment_(moment),
      times_(times),
      signs_(this),
      outlook_(this),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kComputed)),
      trigramPicture_(MakePicture(this, "trigramPicture", {24, 24})),
      trigramLabel_(MakeLabel(this, "trigramLabel", QString(), Qt::black)),
      vesselLabel_(MakeLabel(this, "vesselLabel", QString(), colours::kComputed)),
      partnerLabel_(MakeLabel(this, "partnerLabel", QString(), colours::kComputed)),
      partnerVesselLabel_(MakeLabel(this, "partnerVesselLabel", QString(), colours::kComputed)),
      point_(this, DescriptionPlace::MethodWindow),
      helpButton_(MakeButton(this, "helpButton", QStringLiteral("Об этом методе"))),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))) {
  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  left->addWidget(makeOpenPointGroup());
  left->addWidget(makePartnerGroup());
  left->addStretch();
  left->addWidget(helpButton_);

  reserveTextWidths();
  LayOutMethodColumns(this, left, PointColumn(point_, CharactersPlace::Elsewhere),
                      OutlookColumn(outlook_.group(), {backButton_}));

  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  connect(backButton_, &QPushButton::clicked, this, &FeitengWindow::backRequested);
  connect(helpButton_, &QPushButton::clicked, this, &FeitengWindow::helpRequested);
}

// " ОТКРЫТАЯ ТОЧКА: ": the point, its trigram by picture and name beside its characters,
// the vessel it opens.
QWidget* FeitengWindow::makeOpenPointGroup() {
  auto* group = new HeadedFrame(this, QStringLiteral(" ОТКРЫТАЯ ТОЧКА: "));
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(trigramPicture_);
  pictures->addWidget(trigramLabel_);
  pictures->addSpacing(8);
  pictures->addWidget(point_.charactersPicture());
  pictures->addStretch();
  group->body()->addWidget(pointLabel_);
  group->body()->addLayout(pictures);
  QLabel* caption = MakeLabel(group, "vesselCaption", QStringLiteral("связана с сосудом"), Qt::black);
  caption->setBuddy(vesselLabel_);
  group->body()->addWidget(caption);
  group->body()->addWidget(vesselLabel_);
  return group;
}

// " В ПАРЕ С: ": the point of the other vessel of the pair, used together with it.
QWidget* FeitengWindow::makePartnerGroup() {
  auto* group = new HeadedFrame(this, QStringLiteral(" В ПАРЕ С: "));
  group->body()->addWidget(partnerLabel_);
  group->body()->addWidget(partnerVesselLabel_);
  return group;
}

// Every point, trigram and vessel the method can show, so the columns never move.
void FeitengWindow::reserveTextWidths() {
  const QStringList points = EveryOpening([](const FeitengOpening& o) { return o.displayName; });
  ReserveWidthFor({pointLabel_, partnerLabel_}, points);
  ReserveWidthFor({trigramLabel_}, EveryOpening([](const FeitengOpening& o) { return o.trigramName; }));
  ReserveWidthFor({vesselLabel_, partnerVesselLabel_}, EveryOpening([](const FeitengOpening& o) { return o.vessel; }));
  outlook_.reservePointWidth(points);
}

// Every part is shown even when a picture of another is missing, so nothing of the last
// refresh stays behind.
void FeitengWindow::refresh() {
  const FeitengOpening opening = FeitengOpeningAt(HourStem(moment_.get()));
  pointLabel_->setText(Utf8(opening.displayName));
  trigramLabel_->setText(Utf8(opening.trigramName));
  vesselLabel_->setText(Utf8(opening.vessel));
  partnerLabel_->setText(Utf8(opening.partnerName));
  partnerVesselLabel_->setText(Utf8(opening.partnerVessel));
  showOutlook(opening);
  DeferredErrors errors;
  errors.run([&] { signs_.fill(moment_.get()); });
  errors.run([&] { showPictures(opening); });
  errors.raise();
}

// The point from its own module, the trigram from the module of the trigrams.
void FeitengWindow::showPictures(const FeitengOpening& opening) {
  DeferredErrors errors;
  errors.run([&] { point_.show(FeitengPointResources(opening)); });
  trigramPicture_->setAccessibleName(QStringLiteral("триграмма ") + Utf8(opening.trigramName));
  errors.run([&] {
    PictureLookup trigram(ModuleFileName(kTrigramModule));
    ShowPicture(*trigramPicture_, trigram, opening.trigram);
    trigram.finish();
  });
  errors.raise();
}

void FeitengWindow::showOutlook(const FeitengOpening& opening) {
  const auto outlook = FeitengNextOpenings(opening.hourStem, HourBranch(moment_.get()));
  for (int row = 1; row <= OutlookGroup::kRows; ++row) {
    const FeitengNextOpening& next = outlook[static_cast<std::size_t>(row - 1)];
    outlook_.point(row)->setText(Utf8(next.text));
  }
  outlook_.showTimes(times_, moment_.get());
}

}  // namespace korvel
