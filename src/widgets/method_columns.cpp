#include "widgets/method_columns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "widgets/point_view.h"

namespace korvel {
namespace {

constexpr QMargins kMargins(8, 6, 8, 8);
constexpr int kSpacing = 6;

QWidget* Column(QWidget* window, QLayout* layout) {
  auto* column = new QWidget(window);
  layout->setContentsMargins(0, 0, 0, 0);
  column->setLayout(layout);
  return column;
}

}  // namespace

QVBoxLayout* PointColumn(const PointView& point, CharactersPlace characters) {
  auto* column = new QVBoxLayout;
  if (characters == CharactersPlace::AboveLocation) column->addWidget(point.charactersPicture(), 0, Qt::AlignHCenter);
  column->addWidget(point.locationPicture(), 0, Qt::AlignHCenter);
  column->addWidget(point.descriptionBox(), 1);
  return column;
}

void LayOutMethodColumns(QWidget* window, QLayout* left, QLayout* middle, QLayout* right) {
  QWidget* leftColumn = Column(window, left);
  QWidget* rightColumn = Column(window, right);
  auto* columns = new QHBoxLayout(window);
  columns->setContentsMargins(kMargins);
  columns->setSpacing(kSpacing);
  columns->addWidget(leftColumn);
  columns->addLayout(middle);
  columns->addWidget(rightColumn);

  const int leftWidth = left->minimumSize().width();
  const int rightWidth = right->minimumSize().width();
  const int room = window->width() - kMargins.left() - kMargins.right() - 2 * kSpacing - middle->minimumSize().width();
  // What the design size leaves over goes to the side columns; a larger font that needs
  // more than it has makes the window wider instead.
  const int spare = std::max(room - leftWidth - rightWidth, 0);
  leftColumn->setFixedWidth(leftWidth + spare / 2);
  rightColumn->setFixedWidth(rightWidth + spare - spare / 2);
}

}  // namespace korvel
