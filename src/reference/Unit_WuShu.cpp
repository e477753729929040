#include "reference/Unit_WuShu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "reference/Unit_HelpText.h"
#include "reference/Unit_Point.h"
#include "reference/bevel.h"
#include "reference/colour_button.h"
#include "reference/table_navigation.h"
#include "shell/colours.h"
#include "shell/utf8.h"
#include "shell/window_set.h"
#include "ziwu/Unit_ZiWu.h"

namespace korvel {
namespace {

// Each half starts with its heading row, so the grid rows of the fu half move down by one.
int GridRow(int tableRow) { return tableRow + (tableRow - 1) / (kFiveShuRows / 2); }

QWidget* FramedLabel(QWidget* parent, const ShuLabel& item, const QString& text, Qt::Alignment alignment) {
  QLabel* label = MakeLabel(parent, item.label, text, colours::kNavy);
  label->setAlignment(alignment);
  return Bevel(parent, item.bevel, label);
}

QWidget* RowLabel(QWidget* parent, const ShuLabel& item) {
  return FramedLabel(parent, item, Utf8(item.text), Qt::AlignLeft | Qt::AlignVCenter);
}

// A column heading stands on two lines, the kind above the element.
QWidget* ColumnHeading(QWidget* parent, const ShuLabel& item) {
  return FramedLabel(parent, item, Utf8(item.text).replace(QStringLiteral(" ("), QStringLiteral("\n(")),
                     Qt::AlignCenter);
}

void AddHalf(QWidget* parent, QGridLayout* grid, const FiveShuHalf& half) {
  const int headingRow = GridRow(half.firstRow) - 1;
  grid->addWidget(RowLabel(parent, half.group), headingRow, 0);
  for (int c = 0; c < kFiveShuColumns; ++c)
    grid->addWidget(ColumnHeading(parent, half.columns[static_cast<std::size_t>(c)]), headingRow, c + 1);
  for (int r = 0; r < kFiveShuRows / 2; ++r)
    grid->addWidget(RowLabel(parent, half.rows[static_cast<std::size_t>(r)]), GridRow(half.firstRow + r), 0);
}

}  // namespace

TWuShu::TWuShu(WindowSet& windows)
    : FixedDialog(QStringLiteral("Таблица Пяти шу-точек"), QSize(632, 397), TitleButtons::None, Background::Silver),
      Button1(MakeButton(this, "Button1", QStringLiteral("Назад"))),
      Button2(MakeButton(this, "Button2", QStringLiteral("Об этом типе точек"))),
      windows_(windows) {
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  for (const FiveShuHalf& half : kFiveShuHalves) AddHalf(this, grid, half);

#define KORVEL_CELL_CONTROL(row, column, key)                                   \
  ColorButton##row##_##column = MakeCell(grid, FiveShuCell{row, column, #key}); \
  connect(ColorButton##row##_##column, &QAbstractButton::clicked, this, &TWuShu::ColorButton##row##_##column##click);
  KORVEL_FIVE_SHU_GRID(KORVEL_CELL_CONTROL)
#undef KORVEL_CELL_CONTROL

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button2);
  buttons->addStretch();
  buttons->addWidget(Button1);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 6, 8, 8);
  page->addLayout(grid, 1);
  page->addLayout(buttons);

  SetFocusOnShow(Button1);
  connect(Button1, &QPushButton::clicked, this, &TWuShu::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TWuShu::Button2Click);
}

ColourButton* TWuShu::MakeCell(QGridLayout* grid, const FiveShuCell& cell) {
  auto* button = new ColourButton(this, QStringLiteral("ColorButton%1_%2").arg(cell.row).arg(cell.column),
                                  Utf8(ShortName(PointOf(cell))));
  grid->addWidget(button, GridRow(cell.row), cell.column);
  return button;
}

#define KORVEL_CELL_HANDLER(row, column, key) \
  void TWuShu::ColorButton##row##_##column##click() { windows_.Point->key(); }
KORVEL_FIVE_SHU_GRID(KORVEL_CELL_HANDLER)
#undef KORVEL_CELL_HANDLER

void TWuShu::Button1Click() { BackToMethodWindow(this, windows_, windows_.ZiWu); }

void TWuShu::Button2Click() {
  ShowOrRaise(windows_.HelpText);
  windows_.HelpText->WuShuHelp();
}

}  // namespace korvel
