#include "ziwu/Unit_ZiWu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "calendar/day_hour_signs.h"
#include "reference/Unit_HelpText.h"
#include "reference/Unit_WuShu.h"
#include "reference/point_catalogue.h"
#include "shell/colours.h"
#include "shell/headed_frame.h"
#include "shell/navigation.h"
#include "shell/resource_module.h"
#include "shell/utf8.h"
#include "shell/window_set.h"
#include "ziwu/Unit_ReportDays.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

constexpr int kColumnWidth = 200;

// Shown and hidden with the open point; the layout keeps their places meanwhile.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

HeadedFrame* DutyGroup(QWidget* parent, QLabel* duty) {
  auto* group = new HeadedFrame(parent, QStringLiteral(" ДЕНЬ «ДЕЖУРСТВА»: "));
  group->body()->addWidget(duty);
  return group;
}

}  // namespace

TZiWu::TZiWu(WindowSet& windows, const CurrentMoment& moment)
    : FixedDialog(QStringLiteral("Метод выливания и вливания Цзы-у по «небесным стволам»"), QSize(632, 397),
                  TitleButtons::None, Background::Silver),
      Label_Duty(MakeLabel(this, "Label_Duty", QString(), Qt::black)),
      Label_Point(MakeLabel(this, "Label_Point", QString(), colours::kComputed)),
      Label_NoPoint(MakeLabel(this, "Label_NoPoint", QStringLiteral("Открытых точек нет"), colours::kNotice)),
      Label_Wushu(MakeLabel(this, "Label_Wushu", QString(), Qt::black)),
      Label_Channel(MakeLabel(this, "Label_Channel", QString(), Qt::black)),
      Label10(MakeLabel(this, "Label10", QString(), Qt::black)),
      Label11(MakeLabel(this, "Label11", QString(), colours::kComputed)),
      Label12(MakeLabel(this, "Label12", QString(), colours::kComputed)),
      Image_Wen(MakePicture(this, "Image_Wen", {64, 24})),
      Image_Bmp(MakePicture(this, "Image_Bmp", {180, 216})),
      Memo2(MakeMemo(this, kColumnWidth)),
      Button1(MakeButton(this, "Button1", QStringLiteral("Назад"))),
      Button2(MakeButton(this, "Button2", QStringLiteral("Таблица Пяти шу-точек"))),
      Button3(MakeButton(this, "Button3", QStringLiteral("Расчет на 10 дней"))),
      Button4(MakeButton(this, "Button4", QStringLiteral("Об этом методе"))),
      windows_(windows),
      moment_(moment),
      signs_(this),
      outlook_(this, "Label_NextHour", "Label_Next", true) {
  for (QWidget* widget : std::initializer_list<QWidget*>{Label_Point, Label_NoPoint, Label_Wushu, Label_Channel,
                                                         Image_Wen, Image_Bmp, Memo2})
    KeepPlaceWhenHidden(widget);
  Label_NoPoint->hide();

  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  left->addWidget(DutyGroup(this, Label_Duty));
  left->addWidget(OpenPointGroup());
  left->addStretch();
  left->addWidget(Button2);
  left->addWidget(Button4);

  auto* middle = new QVBoxLayout;
  middle->addWidget(Image_Wen, 0, Qt::AlignHCenter);
  middle->addWidget(Image_Bmp, 0, Qt::AlignHCenter);
  middle->addWidget(Memo2, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(outlook_.group(), 1);
  right->addWidget(Button3);
  right->addWidget(Button1);

  LayOutMethodColumns(this, left, middle, right);

  SetFocusOnShow(Button1);
  connect(Button1, &QPushButton::clicked, this, &TZiWu::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TZiWu::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TZiWu::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TZiWu::Button4Click);
}

// " ОТКРЫТАЯ ТОЧКА: ": the point or, in its place, the notice; its type and channel; the
// passing line "Проходит:" with the first passing point beside it and the second below.
QWidget* TZiWu::OpenPointGroup() {
  auto* group = new HeadedFrame(this, QStringLiteral(" ОТКРЫТАЯ ТОЧКА: "));
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  grid->addWidget(Label_Point, 0, 0, 1, 2);
  grid->addWidget(Label_NoPoint, 0, 0, 1, 2);
  grid->addWidget(Label_Wushu, 1, 0, 1, 2);
  grid->addWidget(Label_Channel, 2, 0, 1, 2);
  grid->addWidget(Label10, 3, 0);
  grid->addWidget(Label11, 3, 1);
  grid->addWidget(Label12, 4, 1);
  grid->setColumnStretch(1, 1);
  group->body()->addLayout(grid);
  return group;
}

void TZiWu::FormCreate() {
  repaint();
  const Moment& moment = moment_.Get();
  signs_.Print(moment);
  const Stem dayStem = DayStem(moment);
  const Branch branch = HourBranch(moment);
  if (!IsStem(dayStem) || !IsBranch(branch)) return;
  const int number = ZiWuCellNumber(dayStem, branch);
  Zw(number);
  ClearRed();
  Hour(branch);
  const auto outlook = ZiWuNextOpenings(number);
  for (int row = 1; row <= OutlookGroup::kRows; ++row) {
    const NextOpening& entry = outlook[static_cast<std::size_t>(row - 1)];
    if (entry.noPoint)
      NextHourNo(row);
    else
      outlook_.point(row)->setText(QString::fromStdString(entry.text));
  }
}

void TZiWu::Zw(int number) {
  const ZiWuCell& cell = ZiWuCellAt(number);
  if (!cell.hasPoint()) {
    NoPoint();
    Label_Duty->setText(Utf8(cell.duty));
    return;
  }
  Label_NoPoint->hide();
  SetOpenPointVisible(true);
  Label_Duty->setText(Utf8(cell.duty));
  ShowOpenPoint(cell);
}

void TZiWu::ShowOpenPoint(const ZiWuCell& cell) {
  Label_Point->setText(Utf8(cell.pointText));
  Label_Wushu->setText(Utf8(cell.wushu));
  Label_Channel->setText(Utf8(cell.channel));
  const bool passes = cell.passingCount() > 0;
  Label10->setText(passes ? QStringLiteral("Проходит:") : QString());
  Label11->setText(Utf8(cell.passing[0]));
  Label12->setText(Utf8(cell.passing[1]));

  const ResourceModule module(QStringLiteral("Kzw.dll"));
  Memo2->setPlainText(ModuleText(module, cell.descriptionId));
  Memo2->repaint();
  Image_Bmp->setPixmap(ModulePixmap(module, LocationPicture(cell.point)));
  Image_Wen->setPixmap(ModulePixmap(module, CharactersPicture(cell.point)));
}

void TZiWu::NoPoint() {
  Label_NoPoint->show();
  SetOpenPointVisible(false);
  Label10->clear();
  Label11->clear();
  Label12->clear();
}

void TZiWu::SetOpenPointVisible(bool visible) {
  for (QWidget* widget :
       std::initializer_list<QWidget*>{Label_Point, Label_Wushu, Label_Channel, Memo2, Image_Wen, Image_Bmp})
    widget->setVisible(visible);
}

void TZiWu::ClearRed() {
  for (int row = 1; row <= OutlookGroup::kRows; ++row) SetTextColour(outlook_.point(row), colours::kComputed);
}

void TZiWu::Hour(Branch branch) {
  for (int row = 1; row <= OutlookGroup::kRows; ++row)
    outlook_.time(row)->setText(Utf8(DoubleHourLabel(BranchAfter(branch, row))));
}

void TZiWu::NextHourNo(int row) {
  SetTextColour(outlook_.point(row), colours::kNotice);
  outlook_.point(row)->setText(QStringLiteral("открытых точек нет"));
}

void TZiWu::Button1Click() { BackToMainWindow(this, windows_); }

// The help window, if open, stays open.
void TZiWu::Button2Click() {
  hide();
  ShowOrRaise(windows_.WuShu);
}

// The report opens beside this window, for the day of the moment shown here.
void TZiWu::Button3Click() {
  ShowOrRaise(windows_.ReportDays);
  windows_.ReportDays->ShowReportFor(DayStem(moment_.Get()));
}

void TZiWu::Button4Click() {
  ShowOrRaise(windows_.HelpText);
  windows_.HelpText->ZiWuHelp();
}

}  // namespace korvel
