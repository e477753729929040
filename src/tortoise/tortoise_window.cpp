#include "tortoise/tortoise_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "files/error_report.h"
#include "files/picture_lookup.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "tortoise/tortoise_reads.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/point_link.h"

namespace korvel {
namespace {

// " ОТКРЫТАЯ ТОЧКА: ": the point, its trigram and characters, the vessel it opens.
HeadedFrame* OpenPointGroup(QWidget* parent, QLabel* point, QLabel* trigram, QLabel* characters, QLabel* vessel) {
  auto* group = new HeadedFrame(parent, TortoiseWindow::tr(" ОТКРЫТАЯ ТОЧКА: "));
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(trigram);
  pictures->addSpacing(8);
  pictures->addWidget(characters);
  pictures->addStretch();
  group->body()->addWidget(point);
  group->body()->addLayout(pictures);
  QLabel* caption = MakeLabel(group, "vesselCaption", TortoiseWindow::tr("связана с сосудом"), Qt::black);
  caption->setBuddy(vessel);
  group->body()->addWidget(caption);
  group->body()->addWidget(vessel);
  return group;
}

QStringList FiveChoices() {
  QStringList choices;
  for (const TortoiseFiveRow& row : kTortoiseFives)
    choices << QCoreApplication::translate("korvel::TortoiseFive", row.choice.data());
  return choices;
}

}  // namespace

TortoiseWindow::TortoiseWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times,
                               ReadingChoices& readings)
    : MethodWindow(title, moment, times),
      readings_(readings),
      pointLabel_(new PointLink(this, "pointLabel")),
      trigramPicture_(MakePicture(this, "trigramPicture", {24, 24})),
      vesselLabel_(MakeLabel(this, "vesselLabel", QString(), colours::kComputed)),
      fiveBox_(MakeChoiceBox(this, "fiveBox", FiveChoices())),
      eightVesselsButton_(MakeButton(this, "eightVesselsButton", tr("Таблица Восьми точек"))) {
  QWidget* openPoint = OpenPointGroup(this, pointLabel_, trigramPicture_, point().charactersPicture(), vesselLabel_);
  QLayout* fiveSwitch = makeFiveSwitch();
  reserveTextWidths();
  layOutColumns({openPoint}, {fiveSwitch, eightVesselsButton_}, CharactersPlace::Elsewhere);
  connect(pointLabel_, &PointLink::pointRequested, this, &MethodWindow::pointRequested);
  connect(eightVesselsButton_, &QPushButton::clicked, this, &TortoiseWindow::eightVesselsTableRequested);
  connect(fiveBox_, &QComboBox::activated, this, Guarded([this](int index) { chooseFive(index); }));
}

// «Остаток 5:» and the switch, beneath the groups.
QLayout* TortoiseWindow::makeFiveSwitch() {
  QLabel* caption = MakeLabel(this, "fiveCaption", tr("Остаток 5:"), Qt::black);
  caption->setBuddy(fiveBox_);
  fiveBox_->setCurrentIndex(static_cast<int>(five()));
  // The caption stands above the list, so the column need not widen for both.
  auto* rows = new QVBoxLayout;
  rows->setSpacing(1);
  rows->addWidget(caption);
  rows->addWidget(fiveBox_);
  return rows;
}

void TortoiseWindow::chooseFive(int index) {
  ChooseTortoiseFive(readings_, kTortoiseFives[static_cast<std::size_t>(index)].five);
  refresh();
  emit readingChanged();
}

// Every point and vessel the method can open, so the columns never move.
void TortoiseWindow::reserveTextWidths() {
  QStringList points;
  for (const ConfluentPoint& point : kConfluentPoints) points << Utf8(PointName(*FindPoint(point.key)));
  QStringList vessels;
  for (const ConfluentVessel& row : kConfluentVessels) vessels << Utf8(VesselOf(row.key));
  ReserveWidthFor({pointLabel_}, points);
  ReserveWidthFor({vesselLabel_}, vessels);
  reserveOutlookWidth(points);
}

const ConfluentPoint& TortoiseWindow::openPoint() const {
  const DoubleHourSigns now = SignsOf(moment());
  return OpenConfluentPoint(TortoiseRemainder(now), now.dayBranch, five());
}

void TortoiseWindow::showOpening() {
  const ConfluentPoint& point = openPoint();
  fiveBox_->setCurrentIndex(static_cast<int>(five()));
  pointLabel_->showPoint(Utf8(PointName(*FindPoint(point.key))), Utf8(point.key));
  vesselLabel_->setText(Utf8(VesselOf(point.key)));
}

Outlook TortoiseWindow::outlook() const { return TortoiseOutlook(SignsOf(moment()), five()); }

// The point and its trigram come from one look-up of the module, which holds both.
void TortoiseWindow::showPictures() {
  static_assert(kTrigramModule == Module::Klg);
  const ConfluentPoint& open = openPoint();
  const PointResources resources = TortoisePointResources(open);
  PictureLookup lookup(resources.module);
  point().fill(resources, lookup);
  trigramPicture_->setAccessibleName(tr("триграмма %1").arg(Utf8(TrigramName(open.trigram))));
  ShowPicture(*trigramPicture_, lookup, open.trigram);
  lookup.finish();
}

}  // namespace korvel
