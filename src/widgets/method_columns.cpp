#include "widgets/method_columns.h"

#include <QHBoxLayout>

namespace korvel {

void LayOutMethodColumns(QWidget* window, QLayout* left, QLayout* middle, QLayout* right) {
  auto* columns = new QHBoxLayout(window);
  columns->setContentsMargins(8, 6, 8, 8);
  columns->addLayout(left, 1);
  columns->addLayout(middle);
  columns->addLayout(right, 1);
}

}  // namespace korvel
