#include "ziwu/ziwu_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "calendar/day_hour_signs.h"
#include "catalogue/point_catalogue.h"
#include "files/resource_module.h"
#include "text/utf8.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/description_box.h"
#include "widgets/headed_frame.h"
#include "widgets/method_columns.h"
#include "widgets/picture_names.h"
#include "ziwu/ziwu_table.h"

namespace korvel {
namespace {

// Shown and hidden with the open point; the layout keeps their places meanwhile.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// Every text one field of the table's cells shows.
template <class Field>
QStringList CellTexts(Field field) {
  QStringList texts;
  for (const ZiwuCell& cell : ZiwuTable()) texts << Utf8(field(cell));
  return texts;
}

QStringList OutlookTexts() {
  QStringList texts;
  for (const ZiwuCell& cell : ZiwuTable())
    for (const NextOpening& entry : ZiwuNextOpenings(cell.number)) texts << QString::fromStdString(entry.text);
  return texts;
}

HeadedFrame* DutyGroup(QWidget* parent, QLabel* duty) {
  auto* group = new HeadedFrame(parent, QStringLiteral(" ДЕНЬ «ДЕЖУРСТВА»: "));
  group->body()->addWidget(duty);
  return group;
}

}  // namespace

ZiwuWindow::ZiwuWindow(const CurrentMoment& moment)
    : FixedDialog(QStringLiteral("Метод выливания и вливания Цзы-у по «небесным стволам»"), QSize(632, 397),
                  TitleButtons::None, Background::Silver),
      moment_(moment),
      signs_(this),
      outlook_(this),
      dutyLabel_(MakeLabel(this, "dutyLabel", QString(), Qt::black)),
      pointLabel_(MakeLabel(this, "pointLabel", QString(), colours::kComputed)),
      noPointLabel_(MakeLabel(this, "noPointLabel", QStringLiteral("Открытых точек нет"), colours::kNotice)),
      fiveShuTypeLabel_(MakeLabel(this, "fiveShuTypeLabel", QString(), Qt::black)),
      channelLabel_(MakeLabel(this, "channelLabel", QString(), Qt::black)),
      passingCaption_(MakeLabel(this, "passingCaption", QString(), Qt::black)),
      firstPassingLabel_(MakeLabel(this, "firstPassingLabel", QString(), colours::kComputed)),
      secondPassingLabel_(MakeLabel(this, "secondPassingLabel", QString(), colours::kComputed)),
      charactersPicture_(MakePicture(this, "charactersPicture", {64, 24})),
      locationPicture_(MakePicture(this, "locationPicture", {180, 216})),
      descriptionBox_(MakeDescriptionBox(this, DescriptionPlace::MethodWindow)),
      backButton_(MakeButton(this, "backButton", QStringLiteral("Назад"))),
      fiveShuButton_(MakeButton(this, "fiveShuButton", QStringLiteral("Таблица Пяти шу-точек"))),
      reportButton_(MakeButton(this, "reportButton", QStringLiteral("Расчет на 10 дней"))),
      helpButton_(MakeButton(this, "helpButton", QStringLiteral("Об этом методе"))) {
  for (QWidget* widget : std::initializer_list<QWidget*>{pointLabel_, noPointLabel_, fiveShuTypeLabel_, channelLabel_,
                                                         charactersPicture_, locationPicture_, descriptionBox_})
    KeepPlaceWhenHidden(widget);
  noPointLabel_->hide();

  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  left->addWidget(DutyGroup(this, dutyLabel_));
  left->addWidget(makeOpenPointGroup());
  left->addStretch();
  left->addWidget(fiveShuButton_);
  left->addWidget(helpButton_);

  auto* middle = new QVBoxLayout;
  middle->addWidget(charactersPicture_, 0, Qt::AlignHCenter);
  middle->addWidget(locationPicture_, 0, Qt::AlignHCenter);
  middle->addWidget(descriptionBox_, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(outlook_.group(), 1);
  right->addWidget(reportButton_);
  right->addWidget(backButton_);

  reserveTextWidths();
  LayOutMethodColumns(this, left, middle, right);

  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  connect(backButton_, &QPushButton::clicked, this, &ZiwuWindow::backRequested);
  connect(fiveShuButton_, &QPushButton::clicked, this, &ZiwuWindow::fiveShuTableRequested);
  connect(reportButton_, &QPushButton::clicked, this, &ZiwuWindow::reportRequested);
  connect(helpButton_, &QPushButton::clicked, this, &ZiwuWindow::helpRequested);
}

// " ОТКРЫТАЯ ТОЧКА: ": the point or, in its place, the notice; its type and channel; the
// passing line "Проходит:" with the first passing point beside it and the second below.
QWidget* ZiwuWindow::makeOpenPointGroup() {
  auto* group = new HeadedFrame(this, QStringLiteral(" ОТКРЫТАЯ ТОЧКА: "));
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  grid->addWidget(pointLabel_, 0, 0, 1, 2);
  grid->addWidget(noPointLabel_, 0, 0, 1, 2);
  grid->addWidget(fiveShuTypeLabel_, 1, 0, 1, 2);
  grid->addWidget(channelLabel_, 2, 0, 1, 2);
  grid->addWidget(passingCaption_, 3, 0);
  grid->addWidget(firstPassingLabel_, 3, 1);
  grid->addWidget(secondPassingLabel_, 4, 1);
  grid->setColumnStretch(1, 1);
  group->body()->addLayout(grid);
  return group;
}

// Every text of the table, so the columns never move with the cell shown.
void ZiwuWindow::reserveTextWidths() {
  ReserveWidthFor({dutyLabel_}, CellTexts([](const ZiwuCell& cell) { return cell.duty; }));
  ReserveWidthFor({pointLabel_}, CellTexts([](const ZiwuCell& cell) { return cell.pointText; }));
  ReserveWidthFor({fiveShuTypeLabel_}, CellTexts([](const ZiwuCell& cell) { return cell.fiveShuType; }));
  ReserveWidthFor({channelLabel_}, CellTexts([](const ZiwuCell& cell) { return cell.channel; }));
  ReserveWidthFor({firstPassingLabel_}, CellTexts([](const ZiwuCell& cell) { return cell.passing[0]; }));
  ReserveWidthFor({secondPassingLabel_}, CellTexts([](const ZiwuCell& cell) { return cell.passing[1]; }));
  ReserveWidthFor({passingCaption_}, {QStringLiteral("Проходит:")});
  outlook_.reservePointWidth(OutlookTexts());
}

void ZiwuWindow::refresh() {
  repaint();
  const Moment& moment = moment_.Get();
  signs_.fill(moment);
  const Stem dayStem = DayStem(moment);
  const Branch branch = HourBranch(moment);
  if (!IsStem(dayStem) || !IsBranch(branch)) return;
  const int number = ZiwuCellNumber(dayStem, branch);
  showCell(ZiwuCellAt(number));
  showOutlook(number);
}

void ZiwuWindow::showCell(const ZiwuCell& cell) {
  dutyLabel_->setText(Utf8(cell.duty));
  if (!cell.hasPoint()) {
    showNoPoint();
    return;
  }
  noPointLabel_->hide();
  setOpenPointVisible(true);
  showOpenPoint(cell);
}

void ZiwuWindow::showOpenPoint(const ZiwuCell& cell) {
  pointLabel_->setText(Utf8(cell.pointText));
  fiveShuTypeLabel_->setText(Utf8(cell.fiveShuType));
  channelLabel_->setText(Utf8(cell.channel));
  passingCaption_->setText(cell.passingCount() > 0 ? QStringLiteral("Проходит:") : QString());
  firstPassingLabel_->setText(Utf8(cell.passing[0]));
  secondPassingLabel_->setText(Utf8(cell.passing[1]));
  const ResourceModule module(QStringLiteral("Kzw.dll"));
  ShowDescription(descriptionBox_, ModuleText(module, cell.descriptionId));
  NamePointPictures(charactersPicture_, locationPicture_, FindPoint(cell.point)->characters, cell.pointText);
  ShowModulePicture(*locationPicture_, module, LocationPicture(cell.point));
  ShowModulePicture(*charactersPicture_, module, CharactersPicture(cell.point));
}

void ZiwuWindow::showNoPoint() {
  noPointLabel_->show();
  setOpenPointVisible(false);
  passingCaption_->clear();
  firstPassingLabel_->clear();
  secondPassingLabel_->clear();
}

void ZiwuWindow::setOpenPointVisible(bool visible) {
  for (QWidget* widget : std::initializer_list<QWidget*>{pointLabel_, fiveShuTypeLabel_, channelLabel_, descriptionBox_,
                                                         charactersPicture_, locationPicture_})
    widget->setVisible(visible);
}

// The seven following double-hours: blue with the point, red where none opens.
void ZiwuWindow::showOutlook(int cellNumber) {
  const auto outlook = ZiwuNextOpenings(cellNumber);
  for (int row = 1; row <= OutlookGroup::kRows; ++row) {
    const NextOpening& entry = outlook[static_cast<std::size_t>(row - 1)];
    outlook_.time(row)->setText(Utf8(entry.time));
    SetTextColour(outlook_.point(row), entry.noPoint ? colours::kNotice : colours::kComputed);
    outlook_.point(row)->setText(QString::fromStdString(entry.text));
  }
}

}  // namespace korvel
