#include "tortoise/tortoise_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "catalogue/point_catalogue.h"
#include "files/resource_module.h"
#include "text/utf8.h"
#include "tortoise/tortoise_method.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/description_box.h"
#include "widgets/headed_frame.h"
#include "widgets/method_columns.h"
#include "widgets/picture_names.h"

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
  group->body()->addWidget(MakeLabel(group, "vesselCaption", QStringLiteral("связана с сосудом"), Qt::black));
  group->body()->addWidget(vessel);
  return group;
}

}  // namespace

TortoiseWindow::TortoiseWindow(const CurrentMoment& moment)
    : FixedDialog(QStringLiteral("Восемь методов Священной черепахи"), QSize(632, 397), TitleButtons::None,
                  Background::Silver),
      moment_(moment),
      signs_(this),
      outlook_(this),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kComputed)),
      trigramPicture_(MakePicture(this, "trigramPicture", {24, 24})),
      charactersPicture_(MakePicture(this, "charactersPicture", {64, 24})),
      vesselLabel_(MakeLabel(this, "vesselLabel", QString(), colours::kComputed)),
      locationPicture_(MakePicture(this, "locationPicture", {180, 216})),
      descriptionBox_(MakeDescriptionBox(this, DescriptionPlace::MethodWindow)),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))),
      eightVesselsButton_(MakeButton(this, "eightVesselsButton", QStringLiteral("Таблица Восьми точек"))),
      helpButton_(MakeButton(this, "helpButton", QStringLiteral("Об этом методе"))) {
  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  left->addWidget(OpenPointGroup(this, pointLabel_, trigramPicture_, charactersPicture_, vesselLabel_));
  left->addStretch();
  left->addWidget(eightVesselsButton_);
  left->addWidget(helpButton_);

  auto* middle = new QVBoxLayout;
  middle->addWidget(locationPicture_, 0, Qt::AlignHCenter);
  middle->addWidget(descriptionBox_, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(outlook_.group(), 1);
  right->addWidget(backButton_);

  reserveTextWidths();
  LayOutMethodColumns(this, left, middle, right);

  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  connect(backButton_, &QPushButton::clicked, this, &TortoiseWindow::backRequested);
  connect(eightVesselsButton_, &QPushButton::clicked, this, &TortoiseWindow::eightVesselsTableRequested);
  connect(helpButton_, &QPushButton::clicked, this, &TortoiseWindow::helpRequested);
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

void TortoiseWindow::refresh() {
  const DoubleHourSigns now = SignsOf(moment_.Get());
  signs_.fill(moment_.Get());
  const ConfluentPoint& point = OpenConfluentPoint(TortoiseRemainder(now), now.dayBranch);
  pointLabel_->setText(Utf8(point.label));
  vesselLabel_->setText(Utf8(VesselOf(point.key)));
  {
    const ResourceModule module(QStringLiteral("Klg.dll"));
    ShowDescription(descriptionBox_, ModuleText(module, point.descriptionId));
    NamePointPictures(charactersPicture_, locationPicture_, FindPoint(point.key)->characters, point.label);
    trigramPicture_->setAccessibleName(QStringLiteral("триграмма ") + Utf8(TrigramName(point.trigram)));
    ShowModulePicture(*locationPicture_, module, point.figure);
    ShowModulePicture(*charactersPicture_, module, point.characters);
    ShowModulePicture(*trigramPicture_, module, point.trigram);
  }
  for (int row = 1; row <= OutlookGroup::kRows; ++row) showOutlookRow(now, row);
}

// Each row takes its signs straight from the current ones, not from the row before.
void TortoiseWindow::showOutlookRow(const DoubleHourSigns& now, int row) {
  outlook_.point(row)->setText(Utf8(ConfluentPointAfter(now, row).label));
  outlook_.time(row)->setText(Utf8(DoubleHourLabel(BranchAfter(now.hourBranch, row))));
}

}  // namespace korvel
