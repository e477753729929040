#include "widgets/signs_groups.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "calendar/day_hour_signs.h"
#include "catalogue/modules.h"
#include "files/picture_lookup.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/picture_names.h"

namespace korvel {
namespace {

constexpr QSize kPictureSize(24, 24);

/// The objectNames of one row: caption, name label, picture.
struct RowNames {
  const char* caption;
  const char* label;
  const char* picture;
};

// One "caption  name  picture" row in a group's grid.
SignRow AddRow(HeadedFrame* group, int row, const QString& caption, const RowNames& names) {
  auto* grid = static_cast<QGridLayout*>(group->body()->itemAt(0)->layout());
  QLabel* captionLabel = MakeLabel(group, names.caption, caption, group->palette().color(QPalette::WindowText));
  grid->addWidget(captionLabel, row, 0);
  QLabel* name = MakeLabel(group, names.label, QString(), colours::kComputed);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A screen reader reads the name as labelled by its caption.
  captionLabel->setBuddy(name);
  grid->addWidget(name, row, 1);
  QLabel* picture = MakePicture(group, names.picture, kPictureSize);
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

void Show(const SignRow& row, PictureLookup& lookup, std::string_view text, std::string_view character,
          std::string_view pictureName) {
  row.name->setText(Utf8(text));
  NameSignPicture(row.picture, character, text);
  ShowPicture(*row.picture, lookup, pictureName);
}

}  // namespace

SignsGroups::SignsGroups(QWidget* parent)
    : dayGroup_(MakeGroup(parent, tr(" ДЕНЬ: "), "dayHeading")),
      hourGroup_(MakeGroup(parent, tr(" ЧАС: "), "hourHeading")) {
  const QString stem = tr("Небесный ствол:");
  const QString branch = tr("Земная ветвь:");
  dayStem_ = AddRow(dayGroup_, 0, stem, {"dayStemCaption", "dayStemLabel", "dayStemPicture"});
  dayBranch_ = AddRow(dayGroup_, 1, branch, {"dayBranchCaption", "dayBranchLabel", "dayBranchPicture"});
  hourStem_ = AddRow(hourGroup_, 0, stem, {"hourStemCaption", "hourStemLabel", "hourStemPicture"});
  hourBranch_ = AddRow(hourGroup_, 1, branch, {"hourBranchCaption", "hourBranchLabel", "hourBranchPicture"});
  QStringList stems;
  for (const StemRow& row : kStems) stems << Utf8(StemName(row.stem));
  QStringList branches;
  for (const BranchRow& row : kBranches) branches << Utf8(BranchName(row.branch));
  ReserveWidthFor({dayStem_.name, hourStem_.name}, stems);
  ReserveWidthFor({dayBranch_.name, hourBranch_.name}, branches);
}

void SignsGroups::fill(const Moment& moment) {
  PictureLookup lookup(ModuleFileName(Module::Kwzg));
  const Stem dayStem = DayStem(moment);
  Show(dayStem_, lookup, StemName(dayStem), StemCharacter(dayStem), StemPictureName(dayStem));
  const Branch dayBranch = DayBranch(moment);
  Show(dayBranch_, lookup, BranchName(dayBranch), BranchCharacter(dayBranch), BranchPictureName(dayBranch));
  const Stem hourStem = HourStem(moment);
  Show(hourStem_, lookup, StemName(hourStem), StemCharacter(hourStem), StemPictureName(hourStem));
  const Branch hourBranch = HourBranch(moment);
  Show(hourBranch_, lookup, BranchName(hourBranch), BranchCharacter(hourBranch), BranchPictureName(hourBranch));
  lookup.finish();
}

}  // namespace korvel
