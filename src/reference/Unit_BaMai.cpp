#include "reference/Unit_BaMai.h"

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
#include "tortoise/Unit_LingGui.h"

namespace korvel {
namespace {

enum Column { kPoints, kVessels, kPlaces };
constexpr int kPairGap = 8;

// Below the heading row, each pair takes two grid rows and a gap row after them.
int GridRow(int tableRow) { return tableRow + (tableRow - 1) / 2; }

QWidget* FramedText(QWidget* parent, const char* label, const char* bevel, std::string_view text, const QColor& colour,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  QLabel* control = MakeLabel(parent, label, Utf8(text), colour);
  control->setWordWrap(true);
  control->setAlignment(alignment);
  return Bevel(parent, bevel, control);
}

}  // namespace

TBaMai::TBaMai(WindowSet& windows)
    : FixedDialog(QStringLiteral("Таблица точек пересечения восьми сосудов"), QSize(632, 397), TitleButtons::None,
                  Background::Silver),
      Button1(MakeButton(this, "Button1", QStringLiteral("Назад"))),
      Button2(MakeButton(this, "Button2", QStringLiteral("Об этом типе точек"))),
      windows_(windows) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  for (int column = kPoints; column <= kPlaces; ++column) {
    const VesselHeading& heading = kVesselHeadings[static_cast<std::size_t>(column)];
    grid->addWidget(FramedText(this, heading.label, heading.bevel, heading.text, colours::kNavy, Qt::AlignCenter), 0,
                    column);
  }

#define KORVEL_POINT_CONTROL(row, key, label, bevel)                    \
  ColorButton##row = MakeRow(grid, VesselRow{row, #key, label, bevel}); \
  connect(ColorButton##row, &QAbstractButton::clicked, this, &TBaMai::ColorButton##row##click);
  KORVEL_EIGHT_VESSELS(KORVEL_POINT_CONTROL)
#undef KORVEL_POINT_CONTROL

  for (const VesselPair& pair : kVesselPairs) {
    grid->addWidget(FramedText(this, pair.label, pair.bevel, pair.places, Qt::black), GridRow(pair.firstRow), kPlaces,
                    2, 1);
    if (pair.firstRow > 1) grid->setRowMinimumHeight(GridRow(pair.firstRow) - 1, kPairGap);
  }
  grid->setColumnStretch(kPlaces, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button2);
  buttons->addStretch();
  buttons->addWidget(Button1);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 8, 8, 8);
  page->addLayout(grid, 1);
  page->addSpacing(kPairGap);
  page->addLayout(buttons);

  SetFocusOnShow(Button1);
  connect(Button1, &QPushButton::clicked, this, &TBaMai::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TBaMai::Button2Click);
}

ColourButton* TBaMai::MakeRow(QGridLayout* grid, const VesselRow& row) {
  auto* button = new ColourButton(this, QStringLiteral("ColorButton%1").arg(row.row), Utf8(PointOf(row).displayName));
  grid->addWidget(button, GridRow(row.row), kPoints);
  grid->addWidget(FramedText(this, row.vesselLabel, row.vesselBevel, VesselOf(row.key), Qt::black), GridRow(row.row),
                  kVessels);
  return button;
}

#define KORVEL_POINT_HANDLER(row, key, ...) \
  void TBaMai::ColorButton##row##click() { windows_.Point->key(); }
KORVEL_EIGHT_VESSELS(KORVEL_POINT_HANDLER)
#undef KORVEL_POINT_HANDLER

void TBaMai::Button1Click() { BackToMethodWindow(this, windows_, windows_.LingGui); }

void TBaMai::Button2Click() {
  ShowOrRaise(windows_.HelpText);
  windows_.HelpText->BaMaiHelp();
}

}  // namespace korvel
