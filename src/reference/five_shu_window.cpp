#include "reference/five_shu_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "styles/colours.h"
#include "text/utf8.h"
#include "widgets/colour_button.h"
#include "widgets/controls.h"
#include "widgets/raised_frame.h"

namespace korvel {
namespace {

// Each half starts with its heading row, so the grid rows of the fu half move down by one.
int GridRow(int tableRow) { return tableRow + (tableRow - 1) / (kFiveShuRows / 2); }

std::size_t CellIndex(int row, int column) {
  return static_cast<std::size_t>((row - 1) * kFiveShuColumns + column - 1);
}

// A heading, which the table holds in Russian.
QString TableText(std::string_view text) { return QCoreApplication::translate("korvel::FiveShuTable", text.data()); }

QWidget* FramedLabel(QWidget* parent, const QString& name, const QString& text, Qt::Alignment alignment) {
  return MakeFramedLabel(parent, name, text, colours::kNavy, alignment).frame;
}

// In the first column: a half's heading, or the channel a row is of.
QWidget* RowLabel(QWidget* parent, const QString& name, const QString& text) {
  return FramedLabel(parent, name, text, Qt::AlignLeft | Qt::AlignVCenter);
}

// A column heading stands on two lines, the kind above the element; it is read as one.
QWidget* ColumnHeading(QWidget* parent, const QString& name, std::string_view text) {
  const QString shown = TableText(text);
  const auto heading =
      MakeFramedLabel(parent, name, QString(shown).replace(QStringLiteral(" ("), QStringLiteral("\n(")), colours::kNavy,
                      Qt::AlignCenter);
  heading.label->setAccessibleName(shown);
  return heading.frame;
}

// A cell shows the point's short name; a screen reader reads its whole name, then the
// kind of its column and the channel of its row, which a sighted reader takes from the
// headings: "Шао-шан (P.11)", "Истоки (Дерево), канала легких".
void NameCell(QWidget* cell, int row, int column, const CataloguePoint& point) {
  const FiveShuHalf& half = kFiveShuHalves[row < kFiveShuHalves[1].firstRow ? 0 : 1];
  cell->setAccessibleName(Utf8(PointName(point)));
  cell->setAccessibleDescription(FiveShuWindow::tr("%1, %2").arg(
      TableText(half.columns[static_cast<std::size_t>(column - 1)]), Utf8(ChannelText(FiveShuRowChannel(row)))));
}

// The heading row of a half, "zangGroup", "zangColumn1" …, then its six row labels,
// "row1" … "row12" by table row.
void AddHalf(QWidget* parent, QGridLayout* grid, const FiveShuHalf& half) {
  const QString name = Utf8(half.name);
  const int headingRow = GridRow(half.firstRow) - 1;
  grid->addWidget(RowLabel(parent, name + QStringLiteral("Group"), TableText(half.heading)), headingRow, 0);
  for (int c = 1; c <= kFiveShuColumns; ++c)
    grid->addWidget(
        ColumnHeading(parent, name + QStringLiteral("Column%1").arg(c), half.columns[static_cast<std::size_t>(c - 1)]),
        headingRow, c);
  for (int row = half.firstRow; row < half.firstRow + kFiveShuRows / 2; ++row)
    grid->addWidget(RowLabel(parent, QStringLiteral("row%1").arg(row), Utf8(ChannelRowName(FiveShuRowChannel(row)))),
                    GridRow(row), 0);
}

}  // namespace

FiveShuWindow::FiveShuWindow()
    : FixedDialog(tr("Таблица Пяти шу-точек"), QSize(632, 397), TitleButtons::None, Background::Silver),
      backButton_(MakeButton(this, "backButton", tr("Назад"))),
      helpButton_(MakeButton(this, "helpButton", tr("Об этом типе точек"))) {
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  for (const FiveShuHalf& half : kFiveShuHalves) AddHalf(this, grid, half);
  for (int row = 1; row <= kFiveShuRows; ++row)
    for (int column = 1; column <= kFiveShuColumns; ++column)
      cellButtons_[CellIndex(row, column)] = makeCell(grid, row, column);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(helpButton_);
  buttons->addStretch();
  buttons->addWidget(backButton_);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 6, 8, 8);
  page->addLayout(grid, 1);
  page->addLayout(buttons);

  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  pressOnKey(QKeySequence::HelpContents, helpButton_);
  connect(backButton_, &QPushButton::clicked, this, &FiveShuWindow::backRequested);
  connect(helpButton_, &QPushButton::clicked, this, &FiveShuWindow::helpRequested);
}

ColourButton* FiveShuWindow::cellButton(int row, int column) const { return cellButtons_[CellIndex(row, column)]; }

ColourButton* FiveShuWindow::makeCell(QGridLayout* grid, int row, int column) {
  const CataloguePoint& point = FiveShuPoint(row, column);
  auto* button = new ColourButton(this, QStringLiteral("cellButton%1_%2").arg(row).arg(column), Utf8(ShortName(point)));
  NameCell(button, row, column, point);
  grid->addWidget(button, GridRow(row), column);
  connect(button, &QAbstractButton::clicked, this, [this, key = Utf8(point.key)] { emit pointRequested(key); });
  return button;
}

}  // namespace korvel
