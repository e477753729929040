#include "shell/Unit_about.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Unit_Main.h"
#include "shell/about_credits.h"
#include "shell/colours.h"
#include "shell/readme_location.h"
#include "shell/utf8.h"
#include "shell/window_set.h"

namespace korvel {
namespace {

QLabel* RightAligned(QWidget* parent, const char* name, const QString& text, int pointSize,
                     const QColor& colour = QColor(Qt::black)) {
  QLabel* label = MakeLabel(parent, name, text, colour);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (pointSize > 0) {
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
  }
  return label;
}

// The product name in a large font over a slightly offset grey copy of itself, a shadow.
QWidget* ProductName(QWidget* parent) {
  auto* box = new QWidget(parent);
  constexpr int kSize = 22;
  QLabel* shadow = RightAligned(box, "StaticText2", QStringLiteral("Ломеран"), kSize, QColor(Qt::gray));
  QLabel* name = RightAligned(box, "StaticText1", QStringLiteral("Ломеран"), kSize, colours::kNavy);
  name->adjustSize();
  box->setFixedHeight(name->height() + 2);
  box->setMinimumWidth(name->width() + 2);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 2, 2);
  layout->addWidget(shadow, 0, 0, Qt::AlignRight);
  layout->addWidget(name, 0, 0, Qt::AlignRight);
  shadow->setContentsMargins(2, 2, 0, 0);
  name->setContentsMargins(0, 0, 2, 2);
  name->raise();
  return box;
}

QFrame* Rule(QWidget* parent) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(QStringLiteral("Panel1"));
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return rule;
}

}  // namespace

TAboutBox::TAboutBox(WindowSet& windows)
    : FixedDialog(QStringLiteral("О программе"), QSize(340, 240), TitleButtons::None, Background::Grey),
      Image2(new QLabel(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      windows_(windows) {
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setFixedSize(75, 200);
  Image2->setPixmap(QPixmap(QStringLiteral(":/about/banner.png")));
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  SetFocusOnShow(OKButton);

  auto* column = new QVBoxLayout;
  column->addWidget(ProductName(this));
  column->addWidget(Rule(this));
  column->addWidget(RightAligned(this, "StaticText3", QStringLiteral("Версия 1.0"), 12));
  column->addSpacing(10);
  column->addWidget(RightAligned(this, "StaticText4", QStringLiteral("Перевод с китайского"), 0));
  column->addWidget(RightAligned(this, "StaticText5", QStringLiteral("и составление программы:"), 0));
  column->addWidget(RightAligned(this, "StaticText6", Utf8(kAboutCredits.author), 0));
  column->addWidget(RightAligned(this, "StaticText8", Utf8(kAboutCredits.place), 0));
  QLabel* remarks =
      RightAligned(this, "StaticText7", RemarksLine(QCoreApplication::applicationDirPath()), 0, colours::kComputed);
  remarks->setWordWrap(true);  // an installed README's path is longer than the column
  column->addWidget(remarks);
  column->addStretch();
  column->addWidget(OKButton, 0, Qt::AlignRight);

  auto* page = new QHBoxLayout(this);
  page->addWidget(Image2, 0, Qt::AlignTop);
  page->addSpacing(8);
  page->addLayout(column, 1);

  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() {
  hide();
  ShowOrRaise(windows_.MainForm);
}

}  // namespace korvel
