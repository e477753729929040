#include "widgets/outlook_group.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "calendar/double_hour_times.h"
#include "calendar/stems_branches.h"
#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/point_link.h"

namespace korvel {
namespace {

QByteArray RowName(const char* name, int row) { return QByteArray(name) + QByteArray::number(row); }

// The row's open point, without the mark of the passing ones.
QString OpenPoint(const OutlookRow& row) {
  std::string_view point = row.point;
  if (point.ends_with(kPassingMark)) point.remove_suffix(kPassingMark.size());
  return Utf8(point);
}

}  // namespace

OutlookGroup::OutlookGroup(QWidget* parent) : group_(new HeadedFrame(parent, tr(" Затем будут открыты: "))) {
  group_->body()->setSpacing(1);
  for (int row = 1; row <= kRows; ++row) {
    QLabel* time = MakeLabel(group_, RowName("outlookTime", row).constData(), QString(), Qt::black);
    auto* point = new PointLink(group_, RowName("outlookPoint", row).constData());
    point->setIndent(12);
    group_->body()->addWidget(time);
    group_->body()->addWidget(point);
    if (row < kRows) group_->body()->addSpacing(3);
    times_[static_cast<std::size_t>(row - 1)] = time;
    points_[static_cast<std::size_t>(row - 1)] = point;
  }
  group_->body()->addStretch();
  QStringList labels;
  for (const BranchRow& branch : kBranches) labels << Utf8(branch.doubleHourLabel);
  ReserveWidthFor(QList<QLabel*>(times_.begin(), times_.end()), labels);
}

void OutlookGroup::show(const Outlook& outlook, const DoubleHourTimes& times, const Moment& moment) {
  for (int row = 1; row <= kRows; ++row) {
    const OutlookRow& next = outlook[static_cast<std::size_t>(row - 1)];
    SetTextColour(point(row), next.mark == OutlookMark::NoPoint ? colours::kNotice : colours::kComputed);
    point(row)->showPoint(QString::fromStdString(next.point), Utf8(next.key));
    // The mark says only that points pass; the tooltip and a screen reader name them.
    const QString passing = QString::fromStdString(next.passing);
    if (!passing.isEmpty()) point(row)->setToolTip(tr("Проходит: %1").arg(passing));
    point(row)->setAccessibleName(passing.isEmpty() ? point(row)->text()
                                                    : tr("%1, проходит: %2").arg(OpenPoint(next), passing));
    time(row)->setText(QString::fromStdString(times.after(moment, row)));
  }
}

void OutlookGroup::reservePointWidth(const QStringList& texts) {
  ReserveWidthFor(QList<QLabel*>(points_.begin(), points_.end()), texts);
}

}  // namespace korvel
