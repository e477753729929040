#include "tortoise/tortoise_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "calendar/double_hour_times.h"
#include "files/error_report.h"
#include "files/picture_lookup.h"
#include "files/user_error.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "tortoise/tortoise_reads.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/method_columns.h"

namespace korvel {
namespace {

// " ОТКРЫТАЯ ТОЧКА: ": the point, its trigram and characters, the vessel it opens.
HeadedFrame* OpenPointGroup(QWidget* parent, QLabel* point, QLabel* trigram, QLabel* characters, QLabel* vessel) {
  auto* group = new HeadedFrame(parent, QStringLiteral(" ОТКРЫТАЯ ТОЧКА: "));
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(trigram);
  pictures->addSpacing(8);
  pictures->addWidget(characters);
  pictures->addStretch();
  group->body()->addWidget(point);
  group->body()->addLayout(pictures);
  QLabel* caption = MakeLabel(group, "vesselCaption", QStringLiteral("связана с сосудом"), Qt::black);
  caption->setBuddy(vessel);
  group->body()->addWidget(caption);
  group->body()->addWidget(vessel);
  return group;
}

QStringList FiveChoices() {
  QStringList choices;
  for (const TortoiseFiveRow& row : kTortoiseFives) choices << Utf8(row.choice);
  return choices;
}

}  // namespace

TortoiseWindow::TortoiseWindow(const CurrentMoment& moment, const DoubleHourTimes& times, TortoiseFive& five)
    : FixedDialog(QStringLiteral("Восемь методов Священной черепахи"), QSize(632, 397), TitleButtons::None,
                  Background::Silver),
      moment_(moment),
      times_(times),
      five_(five),
      signs_(this),
      outlook_(this),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kComputed)),
      trigramPicture_(MakePicture(this, "trigramPicture", {24, 24})),
      vesselLabel_(MakeLabel(this, "vesselLabel", QString(), colours::kComputed)),
      point_(this, DescriptionPlace::MethodWindow),
      fiveBox_(MakeChoiceBox(this, "fiveBox", FiveChoices())),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))),
      eightVesselsButton_(MakeButton(this, "eightVesselsButton", QStringLiteral("Таблица Восьми точек"))),
      helpButton_(MakeButton(this, "helpButton", QStringLiteral("Об этом методе"))) {
  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  left->addWidget(OpenPointGroup(this, pointLabel_, trigramPicture_, point_.charactersPicture(), vesselLabel_));
  left->addStretch();
  left->addLayout(makeFiveSwitch());
  left->addWidget(eightVesselsButton_);
  left->addWidget(helpButton_);

  reserveTextWidths();
  LayOutMethodColumns(this, left, PointColumn(point_, CharactersPlace::Elsewhere),
                      OutlookColumn(outlook_.group(), {backButton_}));

  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  connect(backButton_, &QPushButton::clicked, this, &TortoiseWindow::backRequested);
  connect(eightVesselsButton_, &QPushButton::clicked, this, &TortoiseWindow::eightVesselsTableRequested);
  connect(helpButton_, &QPushButton::clicked, this, &TortoiseWindow::helpRequested);
  connect(fiveBox_, &QComboBox::activated, this, Guarded([this](int index) { chooseFive(index); }));
}

// «Остаток 5:» and the switch, beneath the groups.
QLayout* TortoiseWindow::makeFiveSwitch() {
  QLabel* caption = MakeLabel(this, "fiveCaption", QStringLiteral("Остаток 5:"), Qt::black);
  caption->setBuddy(fiveBox_);
  fiveBox_->setCurrentIndex(static_cast<int>(five_));
  // The caption stands above the list, so the column need not widen for both.
  auto* rows = new QVBoxLayout;
  rows->setSpacing(1);
  rows->addWidget(caption);
  rows->addWidget(fiveBox_);
  return rows;
}

void TortoiseWindow::chooseFive(int index) {
  five_ = kTortoiseFives[static_cast<std::size_t>(index)].five;
  refresh();
}

// Every point and vessel the method can open, so the columns never move.
void TortoiseWindow::reserveTextWidths() {
  QStringList points;
  for (const ConfluentPoint& point : kConfluentPoints) points << Utf8(point.label);
  QStringList vessels;
  for (const ConfluentVessel& row : kConfluentVessels) vessels << Utf8(row.vessel);
  ReserveWidthFor({pointLabel_}, points);
  ReserveWidthFor({vesselLabel_}, vessels);
  outlook_.reservePointWidth(points);
}

// Every part is shown even when a picture of another is missing, so nothing of the last
// refresh stays behind.
void TortoiseWindow::refresh() {
  const DoubleHourSigns now = SignsOf(moment_.get());
  const ConfluentPoint& point = OpenConfluentPoint(TortoiseRemainder(now), now.dayBranch, five_);
  fiveBox_->setCurrentIndex(static_cast<int>(five_));
  pointLabel_->setText(Utf8(point.label));
  vesselLabel_->setText(Utf8(VesselOf(point.key)));
  for (int row = 1; row <= OutlookGroup::kRows; ++row) showOutlookRow(now, row);
  outlook_.showTimes(times_, moment_.get());
  DeferredErrors errors;
  errors.run([&] { signs_.fill(moment_.get()); });
  errors.run([&] { showOpenPoint(point); });
  errors.raise();
}

// The point and its trigram come from one look-up of the module, which holds both.
void TortoiseWindow::showOpenPoint(const ConfluentPoint& point) {
  static_assert(kTrigramModule == Module::Klg);
  const PointResources resources = TortoisePointResources(point);
  PictureLookup lookup(resources.module);
  point_.fill(resources, lookup);
  trigramPicture_->setAccessibleName(QStringLiteral("триграмма ") + Utf8(TrigramName(point.trigram)));
  ShowPicture(*trigramPicture_, lookup, point.trigram);
  lookup.finish();
}

// Each row takes its signs straight from the current ones, not from the row before.
void TortoiseWindow::showOutlookRow(const DoubleHourSigns& now, int row) {
  outlook_.point(row)->setText(Utf8(ConfluentPointAfter(now, row, five_).label));
}

}  // namespace korvel
