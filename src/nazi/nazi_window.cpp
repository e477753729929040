#include "nazi/nazi_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/day_hour_signs.h"
#include "files/error_report.h"
#include "nazi/nazi_method.h"
#include "nazi/nazi_reads.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"

namespace korvel {
namespace {

QByteArray RowName(const char* name, int row) { return QByteArray(name) + QByteArray::number(row); }

QRadioButton* MakePointButton(QWidget* parent, int row) {
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(RowName("pointButton", row)));
  QPalette palette = button->palette();
  palette.setColor(QPalette::WindowText, colours::kComputed);
  palette.setColor(QPalette::ButtonText, colours::kComputed);
  button->setPalette(palette);
  return button;
}

// Every text each row can show, over all double-hours, so that nothing moves.
QStringList EveryCaptionAndName() {
  QStringList texts;
  for (const BranchRow& branch : kBranches) {
    const NaziOpening opening = NaziOpeningAt(branch.branch);
    for (int i = 0; i < opening.pointCount; ++i) {
      const NaziPoint& point = opening.points[static_cast<std::size_t>(i)];
      // The mother point's caption wraps; the others set the column's width.
      if (!point.has(NaziRole::Reinforce)) texts << QString::fromStdString(NaziRolesCaption(point));
      texts << Utf8(point.displayName);
    }
  }
  return texts;
}

QStringList EveryName() {
  QStringList names;
  for (const BranchRow& branch : kBranches) {
    const NaziOpening opening = NaziOpeningAt(branch.branch);
    for (int i = 0; i < opening.pointCount; ++i) names << Utf8(opening.points[static_cast<std::size_t>(i)].displayName);
  }
  return names;
}

}  // namespace

NaziWindow::NaziWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times)
    : MethodWindow(title, moment, times),
      channelLabel_(MakeLabel(this, "channelLabel", QString(), Qt::black)),
      points_(new QButtonGroup(this)) {
  QWidget* hour = makeHourGroup();
  reserveTextWidths();
  reserveCaptionHeights();
  layOutColumns({hour}, {}, CharactersPlace::AboveLocation);
  connect(points_, &QButtonGroup::idToggled, this, Guarded([this](int, bool checked) {
            if (checked) showChosenPoint();
          }));
}

// " ЧАС МАКСИМУМА: ": the channel, then its points, each a choice of which the view shows,
// under the roles it serves. One frame holds both, so that the mother point's caption,
// which also names its own channel, has room for a second line.
QWidget* NaziWindow::makeHourGroup() {
  auto* group = new HeadedFrame(this, tr(" ЧАС МАКСИМУМА: "));
  group->body()->setSpacing(1);
  channelLabel_->setParent(group);
  group->body()->addWidget(channelLabel_);
  group->body()->addSpacing(4);
  for (int row = 1; row <= kPointRows; ++row) {
    const auto at = static_cast<std::size_t>(row - 1);
    roleLabels_[at] = MakeLabel(group, RowName("roleLabel", row).constData(), QString(), Qt::black);
    pointButtons_[at] = MakePointButton(group, row);
    roleLabels_[at]->setBuddy(pointButtons_[at]);
    // A double-hour of fewer points leaves the rows below empty, where they stand.
    KeepPlaceWhenHidden(roleLabels_[at]);
    KeepPlaceWhenHidden(pointButtons_[at]);
    points_->addButton(pointButtons_[at], row - 1);
    group->body()->addWidget(roleLabels_[at]);
    group->body()->addWidget(pointButtons_[at]);
  }
  return group;
}

void NaziWindow::reserveTextWidths() {
  QStringList channels;
  for (const BranchRow& branch : kBranches) channels << Utf8(NaziOpeningAt(branch.branch).channel);
  ReserveWidthFor({channelLabel_}, channels);
  ReserveWidthFor(QList<QLabel*>(roleLabels_.begin(), roleLabels_.end()), EveryCaptionAndName());
  ReserveButtonWidthFor(QList<QAbstractButton*>(pointButtons_.begin(), pointButtons_.end()), EveryName());
  QStringList outlook;
  for (const BranchRow& branch : kBranches)
    for (const OutlookRow& hour : NaziOutlook(branch.branch)) outlook << QString::fromStdString(hour.point);
  reserveOutlookWidth(outlook);
}

// Wrapping only once the widths are reserved, which then take the other captions on one
// line; each row is as tall as the longest caption it shows takes at that width.
void NaziWindow::reserveCaptionHeights() {
  for (int row = 0; row < kPointRows; ++row) {
    QLabel* caption = roleLabels_[static_cast<std::size_t>(row)];
    caption->setWordWrap(true);
    int tallest = 0;
    for (const BranchRow& branch : kBranches) {
      const NaziOpening opening = NaziOpeningAt(branch.branch);
      if (row >= opening.pointCount) continue;
      caption->setText(QString::fromStdString(NaziRolesCaption(opening.points[static_cast<std::size_t>(row)])));
      tallest = std::max(tallest, caption->heightForWidth(caption->minimumWidth()));
    }
    caption->clear();
    caption->setMinimumHeight(tallest);
  }
}

void NaziWindow::showOpening() {
  const NaziOpening opening = NaziOpeningAt(HourBranch(moment()));
  channelLabel_->setText(Utf8(opening.channel));
  for (int row = 0; row < kPointRows; ++row) {
    const auto at = static_cast<std::size_t>(row);
    const bool used = row < opening.pointCount;
    roleLabels_[at]->setVisible(used);
    pointButtons_[at]->setVisible(used);
    if (!used) continue;
    const NaziPoint& point = opening.points[at];
    roleLabels_[at]->setText(QString::fromStdString(NaziRolesCaption(point)));
    // The whole of its roles, with why the mother point is used now, where the caption is short.
    const QString roles = QString::fromStdString(NaziRolesText(point.roles, point.key));
    roleLabels_[at]->setToolTip(roles);
    pointButtons_[at]->setToolTip(roles);
    pointButtons_[at]->setAccessibleDescription(roles);
    pointButtons_[at]->setText(Utf8(point.displayName));
  }
}

Outlook NaziWindow::outlook() const { return NaziOutlook(HourBranch(moment())); }

// The reducing point is shown first: the channel at its maximum is the one to act on.
void NaziWindow::showPictures() {
  QSignalBlocker quiet(points_);
  pointButtons_[0]->setChecked(true);
  showChosenPoint();
}

void NaziWindow::showChosenPoint() {
  const NaziOpening opening = NaziOpeningAt(HourBranch(moment()));
  const int chosen = std::max(points_->checkedId(), 0);
  point().show(NaziPointResources(opening.points[static_cast<std::size_t>(std::min(chosen, opening.pointCount - 1))]));
}

}  // namespace korvel
