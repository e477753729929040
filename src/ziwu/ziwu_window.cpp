#include "ziwu/ziwu_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/day_hour_signs.h"
#include "files/error_report.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/point_link.h"
#include "ziwu/ziwu_reads.h"
#include "ziwu/ziwu_table.h"
#include "ziwu/ziwu_texts.h"

namespace korvel {
namespace {

// Every text one field of the table's cells shows, in every way of filling it.
template <class Text>
QStringList CellTexts(Text text) {
  QStringList texts;
  for (const ZiwuFillRow& fill : kZiwuFills)
    for (const ZiwuCell& cell : ZiwuTable(fill.fill)) texts << text(cell);
  return texts;
}

QStringList OutlookTexts() {
  QStringList texts;
  for (const ZiwuFillRow& fill : kZiwuFills)
    for (const ZiwuCell& cell : ZiwuTable(fill.fill))
      for (const OutlookRow& entry : ZiwuOutlook(cell.number, fill.fill)) texts << QString::fromStdString(entry.point);
  return texts;
}

QStringList FillChoices() {
  QStringList choices;
  for (const ZiwuFillRow& row : kZiwuFills) choices << ZiwuFillText(row.choice);
  return choices;
}

HeadedFrame* DutyGroup(QWidget* parent, QLabel* duty) {
  auto* group = new HeadedFrame(parent, ZiwuWindow::tr(" ДЕНЬ «ДЕЖУРСТВА»: "));
  group->body()->addWidget(duty);
  return group;
}

}  // namespace

ZiwuWindow::ZiwuWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times,
                       ReadingChoices& readings)
    : MethodWindow(title, moment, times),
      readings_(readings),
      dutyLabel_(MakeLabel(this, "dutyLabel", QString(), Qt::black)),
      pointLabel_(new PointLink(this, "pointLabel")),
      noPointLabel_(MakeLabel(this, "noPointLabel", tr("Открытых точек нет"), colours::kNotice)),
      fiveShuTypeLabel_(MakeLabel(this, "fiveShuTypeLabel", QString(), Qt::black)),
      channelLabel_(MakeLabel(this, "channelLabel", QString(), Qt::black)),
      passingCaption_(MakeLabel(this, "passingCaption", QString(), Qt::black)),
      firstPassingLabel_(new PointLink(this, "firstPassingLabel")),
      secondPassingLabel_(new PointLink(this, "secondPassingLabel")),
      filledByLabel_(MakeLabel(this, "filledByLabel", QString(), Qt::black)),
      fillBox_(MakeChoiceBox(this, "fillBox", FillChoices())),
      fiveShuButton_(MakeButton(this, "fiveShuButton", tr("Таблица Пяти шу-точек"))),
      reportButton_(MakeButton(this, "reportButton", tr("Расчет на 10 дней"))) {
  for (QWidget* widget : std::initializer_list<QWidget*>{pointLabel_, noPointLabel_, fiveShuTypeLabel_, channelLabel_,
                                                         point().charactersPicture(), point().locationPicture(),
                                                         point().descriptionBox()})
    KeepPlaceWhenHidden(widget);
  noPointLabel_->hide();

  QWidget* duty = DutyGroup(this, dutyLabel_);
  QWidget* openPoint = makeOpenPointGroup();
  QLayout* fillSwitch = makeFillSwitch();
  reserveTextWidths();
  layOutColumns({duty, openPoint}, {fillSwitch, fiveShuButton_}, CharactersPlace::AboveLocation, {reportButton_});
  connect(fiveShuButton_, &QPushButton::clicked, this, &ZiwuWindow::fiveShuTableRequested);
  connect(reportButton_, &QPushButton::clicked, this, &ZiwuWindow::reportRequested);
  for (PointLink* link : {pointLabel_, firstPassingLabel_, secondPassingLabel_})
    connect(link, &PointLink::pointRequested, this, &MethodWindow::pointRequested);
  connect(fillBox_, &QComboBox::activated, this, Guarded([this](int index) { chooseFill(index); }));
}

// " ОТКРЫТАЯ ТОЧКА: ": the point or, in its place, the notice; its type and channel; the
// passing line "Проходит:" with the first passing point beside it and the second below.
QWidget* ZiwuWindow::makeOpenPointGroup() {
  auto* group = new HeadedFrame(this, tr(" ОТКРЫТАЯ ТОЧКА: "));
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  grid->addWidget(pointLabel_, 0, 0, 1, 2);
  grid->addWidget(noPointLabel_, 0, 0, 1, 2);
  grid->addWidget(fiveShuTypeLabel_, 1, 0, 1, 2);
  grid->addWidget(channelLabel_, 2, 0, 1, 2);
  grid->addWidget(passingCaption_, 3, 0);
  passingCaption_->setBuddy(firstPassingLabel_);
  grid->addWidget(firstPassingLabel_, 3, 1);
  grid->addWidget(secondPassingLabel_, 4, 1);
  // A filled cell has no passing points: how it was filled takes their place.
  grid->addWidget(filledByLabel_, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  group->body()->addLayout(grid);
  return group;
}

// «Закрытые часы:» and its switch, beneath the groups.
QLayout* ZiwuWindow::makeFillSwitch() {
  QLabel* caption = MakeLabel(this, "fillCaption", tr("Закрытые часы:"), Qt::black);
  caption->setBuddy(fillBox_);
  fillBox_->setCurrentIndex(static_cast<int>(fill()));
  // The caption stands above the list, so the column need not widen for both.
  auto* rows = new QVBoxLayout;
  rows->setSpacing(1);
  rows->addWidget(caption);
  rows->addWidget(fillBox_);
  return rows;
}

// The switch takes effect at once, in this window and in the report.
void ZiwuWindow::chooseFill(int index) {
  ChooseZiwuFill(readings_, kZiwuFills[static_cast<std::size_t>(index)].fill);
  refresh();
  emit readingChanged();
}

// Every text of the table, so the columns never move with the cell shown.
void ZiwuWindow::reserveTextWidths() {
  ReserveWidthFor({dutyLabel_}, CellTexts([](const ZiwuCell& cell) { return Utf8(cell.duty); }));
  ReserveWidthFor({pointLabel_}, CellTexts([](const ZiwuCell& cell) { return Utf8(cell.pointText); }));
  ReserveWidthFor({fiveShuTypeLabel_}, CellTexts([](const ZiwuCell& cell) { return ZiwuFiveShuTypeText(cell); }));
  ReserveWidthFor({channelLabel_}, CellTexts([](const ZiwuCell& cell) { return Utf8(cell.channel); }));
  ReserveWidthFor({firstPassingLabel_}, CellTexts([](const ZiwuCell& cell) { return Utf8(cell.passing[0]); }));
  ReserveWidthFor({secondPassingLabel_}, CellTexts([](const ZiwuCell& cell) { return Utf8(cell.passing[1]); }));
  ReserveWidthFor({passingCaption_}, {tr("Проходит:")});
  QStringList notes;
  for (const ZiwuFillRow& row : kZiwuFills) notes << ZiwuFillText(row.note);
  ReserveWidthFor({filledByLabel_}, notes);
  reserveOutlookWidth(OutlookTexts());
}

// The signs of a moment the date guard let through are always in range, so the cell is
// always one of the table's.
int ZiwuWindow::cellNumber() const { return ZiwuCellNumber(DayStem(moment()), HourBranch(moment())); }

void ZiwuWindow::showOpening() {
  showCell(ZiwuCellAt(cellNumber(), fill()));
  fillBox_->setCurrentIndex(static_cast<int>(fill()));
}

// Blue with the point, red where none opens.
Outlook ZiwuWindow::outlook() const { return ZiwuOutlook(cellNumber(), fill()); }

void ZiwuWindow::showPictures() {
  const ZiwuCell& cell = ZiwuCellAt(cellNumber(), fill());
  if (cell.hasPoint()) point().show(ZiwuPointResources(cell));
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
  pointLabel_->showPoint(Utf8(cell.pointText), Utf8(cell.point));
  fiveShuTypeLabel_->setText(ZiwuFiveShuTypeText(cell));
  channelLabel_->setText(Utf8(cell.channel));
  passingCaption_->setText(cell.passingCount() > 0 ? tr("Проходит:") : QString());
  firstPassingLabel_->showPoint(Utf8(cell.passing[0]), Utf8(cell.passingKeys[0]));
  secondPassingLabel_->showPoint(Utf8(cell.passing[1]), Utf8(cell.passingKeys[1]));
  filledByLabel_->setText(ZiwuFillText(ZiwuFillOf(cell.filledBy).note));
}

void ZiwuWindow::showNoPoint() {
  noPointLabel_->show();
  setOpenPointVisible(false);
  passingCaption_->clear();
  firstPassingLabel_->clearPoint();
  secondPassingLabel_->clearPoint();
  filledByLabel_->clear();
}

void ZiwuWindow::setOpenPointVisible(bool visible) {
  for (QWidget* widget : std::initializer_list<QWidget*>{pointLabel_, fiveShuTypeLabel_, channelLabel_})
    widget->setVisible(visible);
  point().setVisible(visible);
}

}  // namespace korvel
