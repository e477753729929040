#include "reference/eight_vessels_window.h"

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

enum Column { kPoints, kVessels, kPlaces };
constexpr int kPairGap = 8;

// Below the heading row, each pair takes two grid rows and a gap row after them.
int GridRow(int tableRow) { return tableRow + (tableRow - 1) / 2; }

QWidget* FramedText(QWidget* parent, const QString& name, const QString& text, const QColor& colour,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  const FramedLabel framed = MakeFramedLabel(parent, name, text, colour, alignment);
  framed.label->setWordWrap(true);
  return framed.frame;
}

// A heading or a place, which the table holds in Russian.
QString TableText(std::string_view text) {
  return QCoreApplication::translate("korvel::EightVesselsTable", text.data());
}

}  // namespace

EightVesselsWindow::EightVesselsWindow()
    : FixedDialog(tr("Таблица точек слияния восьми сосудов"), QSize(632, 397), TitleButtons::None, Background::Silver),
      backButton_(MakeButton(this, "backButton", tr("Назад"))),
      helpButton_(MakeButton(this, "helpButton", tr("Об этом типе точек"))) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  for (int column = kPoints; column <= kPlaces; ++column)
    grid->addWidget(
        FramedText(this, QStringLiteral("heading%1").arg(column + 1),
                   TableText(kVesselHeadings[static_cast<std::size_t>(column)]), colours::kNavy, Qt::AlignCenter),
        0, column);
  for (int row = 1; row <= kVesselRows; ++row) pointButtons_[static_cast<std::size_t>(row - 1)] = makeRow(grid, row);
  for (int pair = 1; pair <= kVesselRows / 2; ++pair) {
    const int firstRow = 2 * pair - 1;
    grid->addWidget(FramedText(this, QStringLiteral("places%1").arg(pair),
                               TableText(kVesselPairPlaces[static_cast<std::size_t>(pair - 1)]), Qt::black),
                    GridRow(firstRow), kPlaces, 2, 1);
    if (pair > 1) grid->setRowMinimumHeight(GridRow(firstRow) - 1, kPairGap);
  }
  grid->setColumnStretch(kPlaces, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(helpButton_);
  buttons->addStretch();
  buttons->addWidget(backButton_);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(8, 8, 8, 8);
  page->addLayout(grid, 1);
  page->addSpacing(kPairGap);
  page->addLayout(buttons);

  setFocusOnShow(backButton_);
  setCloseButton(backButton_);
  pressOnKey(QKeySequence::HelpContents, helpButton_);
  connect(backButton_, &QPushButton::clicked, this, &EightVesselsWindow::backRequested);
  connect(helpButton_, &QPushButton::clicked, this, &EightVesselsWindow::helpRequested);
}

ColourButton* EightVesselsWindow::pointButton(int row) const {
  return pointButtons_[static_cast<std::size_t>(row - 1)];
}

// The point button "pointButton<row>" and the vessel beside it, "vessel<row>Label".
ColourButton* EightVesselsWindow::makeRow(QGridLayout* grid, int row) {
  const CataloguePoint& point = VesselRowPoint(row);
  auto* button = new ColourButton(this, QStringLiteral("pointButton%1").arg(row), Utf8(PointName(point)));
  // A screen reader hears the vessel with the point, as the eye finds it beside the button.
  button->setAccessibleDescription(Utf8(VesselOf(point.key)));
  grid->addWidget(button, GridRow(row), kPoints);
  grid->addWidget(FramedText(this, QStringLiteral("vessel%1").arg(row), Utf8(VesselOf(point.key)), Qt::black),
                  GridRow(row), kVessels);
  connect(button, &QAbstractButton::clicked, this, [this, key = Utf8(point.key)] { emit pointRequested(key); });
  return button;
}

}  // namespace korvel
