#pragma once

#include <QString>
#include <initializer_list>

#include "catalogue/outlook.h"
#include "widgets/fixed_dialog.h"
#include "widgets/method_columns.h"
#include "widgets/outlook_group.h"
#include "widgets/point_view.h"
#include "widgets/signs_groups.h"

class QBoxLayout;
class QLabel;
class QLayout;
class QPushButton;

namespace korvel {

class CurrentMoment;
class DoubleHourTimes;
struct Moment;

/// A widget or a layout of a column, placed as it is.
class ColumnItem {
 public:
  // Implicit, so that widgets and layouts stand in one list.
  ColumnItem(QWidget* widget) : widget_(widget) {}
  ColumnItem(QLayout* layout) : layout_(layout) {}
  void addTo(QBoxLayout& column) const;

 private:
  QWidget* widget_ = nullptr;
  QLayout* layout_ = nullptr;
};

/// A method window for the double-hour of CurrentMoment, of the size all four share: the
/// signs at the top left, the point's pictures and description in the middle with the
/// date and time of the moment under them, the seven following double-hours at the
/// right, «Об этом методе» at the bottom left and «Назад» at the bottom right. A method gives only what differs: its
/// groups and switches, what its labels show, its outlook, and its pictures.
class MethodWindow : public FixedDialog {
  Q_OBJECT

 public:
  /// Shows every part even when a picture of another is missing, so nothing of the last
  /// refresh stays behind: the method's labels and outlook first, then the signs' pictures
  /// and the method's own; what could not be had is told at the end, as one error.
  void refresh() final;
  /// The same, for a new double-hour while the window is open; a reader of a point that
  /// is still open keeps the place in its description.
  void followPresent() final;

 signals:
  void helpRequested();
  void backRequested();
  /// A switch of the window changed how the method reads the hours (how its table fills
  /// its closed hours, a remainder's reading): what follows the readings, and what keeps them, hears it.
  void readingChanged();
  /// A point the window names as a link asks for its card, by its key in the catalogue.
  void pointRequested(const QString& key);

 protected:
  MethodWindow(const QString& title, const CurrentMoment& moment, const DoubleHourTimes& times);

  const Moment& moment() const;
  PointView& point() { return point_; }

  /// Keeps the outlook's point labels wide enough for every text the method can show.
  void reserveOutlookWidth(const QStringList& texts) { outlook_.reservePointWidth(texts); }

  /// Lays out the columns, once every label has reserved its widest text: at the left the
  /// signs, the method's `groups`, then at the bottom what stands `aboveHelp` and the help
  /// button; the point column with its characters where `characters` says; at the right
  /// the outlook, what stands `aboveBack` and «Назад».
  void layOutColumns(std::initializer_list<ColumnItem> groups, std::initializer_list<ColumnItem> aboveHelp,
                     CharactersPlace characters, std::initializer_list<QWidget*> aboveBack = {});

  /// What the method's labels show for the moment.
  virtual void showOpening() = 0;
  /// The method's following double-hours.
  virtual Outlook outlook() const = 0;
  /// The method's pictures, after the signs'; raises what could not be had.
  virtual void showPictures() = 0;

 private:
  const CurrentMoment& moment_;
  const DoubleHourTimes& times_;
  SignsGroups signs_;
  OutlookGroup outlook_;
  PointView point_;
  QLabel* momentLabel_;
  QPushButton* helpButton_;
  QPushButton* backButton_;
};

}  // namespace korvel
