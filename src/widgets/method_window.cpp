#include "widgets/method_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "calendar/date_line.h"
#include "files/user_error.h"
#include "widgets/controls.h"
#include "widgets/headed_frame.h"
#include "widgets/point_link.h"

namespace korvel {

void ColumnItem::addTo(QBoxLayout& column) const {
  if (widget_ != nullptr) column.addWidget(widget_);
  if (layout_ != nullptr) column.addLayout(layout_);
}

MethodWindow::MethodWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times)
    : FixedDialog(title, QSize(632, 397), TitleButtons::None, Background::Silver),
      moment_(moment),
      times_(times),
      signs_(this),
      outlook_(this),
      point_(this, DescriptionPlace::MethodWindow),
      momentLabel_(MakeLabel(this, "momentLabel", QString(), palette().color(QPalette::WindowText))),
      helpButton_(MakeButton(this, "helpButton", tr("Об этом методе"))),
      backButton_(MakeButton(this, "backButton", tr("Назад"))) {
  // The solar time, with a longitude, goes on a line of its own rather than widen the
  // middle column; a larger font widens it as it widens the other texts.
  momentLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  pressOnKey(QKeySequence::HelpContents, helpButton_);
  connect(backButton_, &QPushButton::clicked, this, &MethodWindow::backRequested);
  connect(helpButton_, &QPushButton::clicked, this, &MethodWindow::helpRequested);
  for (int row = 1; row <= OutlookGroup::kRows; ++row)
    connect(outlook_.point(row), &PointLink::pointRequested, this, &MethodWindow::pointRequested);
}

const Moment& MethodWindow::moment() const { return moment_.get(); }

void MethodWindow::layOutColumns(std::initializer_list<ColumnItem> groups, std::initializer_list<ColumnItem> aboveHelp,
                                 CharactersPlace characters, std::initializer_list<QWidget*> aboveBack) {
  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  for (const ColumnItem& group : groups) group.addTo(*left);
  left->addStretch();
  for (const ColumnItem& item : aboveHelp) item.addTo(*left);
  left->addWidget(helpButton_);

  auto* right = new QVBoxLayout;
  right->addWidget(outlook_.group(), 1);
  for (QWidget* button : aboveBack) right->addWidget(button);
  right->addWidget(backButton_);

  QVBoxLayout* middle = PointColumn(point_, characters);
  middle->addWidget(momentLabel_);
  LayOutMethodColumns(this, left, middle, right);
}

void MethodWindow::refresh() {
  const TimeSource::Reading& reading = moment_.reading();
  momentLabel_->setText(QString::fromStdString(DateLines(reading.clock, reading.solar)));
  showOpening();
  outlook_.show(outlook(), times_, moment());
  DeferredErrors errors;
  errors.run([&] { signs_.fill(moment()); });
  errors.run([&] { showPictures(); });
  errors.raise();
}

// The place comes back even when a picture is missing, which is told after.
void MethodWindow::followPresent() {
  const PointView::ReadingPlace place = point_.readingPlace();
  DeferredErrors errors;
  errors.run([&] { refresh(); });
  point_.returnTo(place);
  errors.raise();
}

}  // namespace korvel
