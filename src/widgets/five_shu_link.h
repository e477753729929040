#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

class QBoxLayout;
class QLabel;
class QWidget;

namespace korvel {

class PointLink;

/// «среди пяти шу-точек:» above a link to the card of a confluent point that is also one
/// of the five shu points (Хоу-си, Цзу-линь-ци), whose window shows its confluent card:
/// the link opens the other. For the other points both are hidden, their place kept, so
/// that nothing below them moves. The link is named fiveShuLink, its caption fiveShuCaption.
class FiveShuLink {
  Q_DECLARE_TR_FUNCTIONS(FiveShuLink)

 public:
  explicit FiveShuLink(QWidget* parent);

  void addTo(QBoxLayout& layout) const;
  /// Keeps the link wide enough for the widest of these names.
  void reserveWidth(const QStringList& names);
  /// Shows the link for the point of this key if it has a five shu card, else hides it.
  void show(std::string_view key);
  PointLink* link() const { return link_; }

 private:
  QLabel* caption_;
  PointLink* link_;
};

}  // namespace korvel
