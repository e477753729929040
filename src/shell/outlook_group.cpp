#include "shell/outlook_group.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shell/colours.h"
#include "shell/fixed_dialog.h"
#include "shell/headed_frame.h"

namespace korvel {
namespace {

QByteArray RowName(const char* name, int row, bool numbered) {
  QByteArray result(name);
  if (numbered) result += QByteArray::number(row);
  return result;
}

}  // namespace

OutlookGroup::OutlookGroup(QWidget* parent, const char* timeName, const char* pointName, bool firstRowNumbered)
    : group_(new HeadedFrame(parent, QStringLiteral(" Затем будут открыты: "))) {
  group_->body()->setSpacing(1);
  for (int row = 1; row <= kRows; ++row) {
    const bool numbered = row > 1 || firstRowNumbered;
    QLabel* time = MakeLabel(group_, RowName(timeName, row, numbered).constData(), QString(), Qt::black);
    QLabel* point = MakeLabel(group_, RowName(pointName, row, numbered).constData(), QString(), colours::kComputed);
    point->setIndent(12);
    group_->body()->addWidget(time);
    group_->body()->addWidget(point);
    if (row < kRows) group_->body()->addSpacing(3);
    times_[static_cast<std::size_t>(row - 1)] = time;
    points_[static_cast<std::size_t>(row - 1)] = point;
  }
  group_->body()->addStretch();
}

}  // namespace korvel
