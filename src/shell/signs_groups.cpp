#include "shell/signs_groups.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "calendar/day_hour_signs.h"
#include "shell/colours.h"
#include "shell/fixed_dialog.h"
#include "shell/headed_frame.h"
#include "shell/resource_module.h"
#include "shell/utf8.h"

namespace korvel {
namespace {

constexpr QSize kPictureSize(24, 24);

// One "caption  name  picture" row in a group's grid.
SignRow AddRow(HeadedFrame* group, QGridLayout* grid, int row, const char* captionName, const QString& caption,
               const char* labelName, const char* pictureName) {
  grid->addWidget(MakeLabel(group, captionName, caption, group->palette().color(QPalette::WindowText)), row, 0);
  QLabel* name = MakeLabel(group, labelName, QString(), colours::kComputed);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  name->setMinimumWidth(70);
  grid->addWidget(name, row, 1);
  QLabel* picture = MakePicture(group, pictureName, kPictureSize);
  grid->addWidget(picture, row, 2);
  return {name, picture};
}

HeadedFrame* MakeGroup(QWidget* parent, const QString& heading, const char* headingName) {
  auto* group = new HeadedFrame(parent, heading, headingName);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  group->body()->addLayout(grid);
  return group;
}

QGridLayout* GridOf(HeadedFrame* group) { return static_cast<QGridLayout*>(group->body()->itemAt(0)->layout()); }

void Show(const SignRow& row, const ResourceModule& module, std::string_view text, std::string_view pictureName) {
  row.name->setText(Utf8(text));
  row.picture->setPixmap(ModulePixmap(module, pictureName));
}

}  // namespace

SignsGroups::SignsGroups(QWidget* parent, const SignsCaptionNames& names)
    : dayGroup_(MakeGroup(parent, QStringLiteral(" ДЕНЬ: "), names.dayHeading)),
      hourGroup_(MakeGroup(parent, QStringLiteral(" ЧАС: "), names.hourHeading)) {
  const QString stem = QStringLiteral("Небесный ствол:");
  const QString branch = QStringLiteral("Земная ветвь:");
  QGridLayout* day = GridOf(dayGroup_);
  QGridLayout* hour = GridOf(hourGroup_);
  dayGan_ = AddRow(dayGroup_, day, 0, names.dayStemCaption, stem, "Label_DayGan", "Image_Dgan");
  dayZhi_ = AddRow(dayGroup_, day, 1, names.dayBranchCaption, branch, "Label_DayZhi", "Image_Dzhi");
  hourGan_ = AddRow(hourGroup_, hour, 0, names.hourStemCaption, stem, "Label_HourGan", "Image_Hgan");
  hourZhi_ = AddRow(hourGroup_, hour, 1, names.hourBranchCaption, branch, "Label_HourZhi", "Image_Hzhi");
}

void SignsGroups::Print(const Moment& moment) {
  const ResourceModule module(QStringLiteral("Kwzg.dll"));
  const Stem dayGan = DayStem(moment);
  Show(dayGan_, module, StemName(dayGan), StemPictureName(dayGan));
  const Branch dayZhi = DayBranch(moment);
  Show(dayZhi_, module, BranchName(dayZhi), BranchPictureName(dayZhi));
  const Stem hourGan = HourStem(moment);
  Show(hourGan_, module, StemName(hourGan), StemPictureName(hourGan));
  const Branch hourZhi = HourBranch(moment);
  Show(hourZhi_, module, BranchName(hourZhi), BranchPictureName(hourZhi));
}

}  // namespace korvel
