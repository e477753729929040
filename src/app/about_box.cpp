#include "app/about_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/about_credits.h"
#include "app/readme_location.h"
#include "styles/colours.h"
#include "widgets/controls.h"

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

constexpr int kShadowOffset = 2;

// The product name drawn over a grey copy of itself, offset down and to the right, a
// shadow. One label draws both, so that a screen reader reads the name once.
class ShadowedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter shadow(this);
      shadow.setPen(QColor(Qt::gray));
      shadow.drawText(contentsRect().translated(kShadowOffset, kShadowOffset), static_cast<int>(alignment()), text());
    }
    QLabel::paintEvent(event);
  }
};

QWidget* ProductName(QWidget* parent) {
  auto* box = new QWidget(parent);
  constexpr int kSize = 22;
  auto* name = new ShadowedLabel(AboutBox::tr("Ломеран"), box);
  name->setObjectName(QStringLiteral("productName"));
  SetTextColour(name, colours::kNavy);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font = name->font();
  font.setPointSize(kSize);
  name->setFont(font);
  // The shadow takes its offset beyond the letters, within the label.
  name->setContentsMargins(0, 0, kShadowOffset, kShadowOffset);
  name->adjustSize();
  box->setFixedHeight(name->height());
  box->setMinimumWidth(name->width());
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(name, 0, 0, Qt::AlignRight);
  return box;
}

QFrame* Rule(QWidget* parent) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(QStringLiteral("rule"));
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return rule;
}

}  // namespace

AboutBox::AboutBox()
    : FixedDialog(tr("О программе"), QSize(340, 240), TitleButtons::None, Background::Grey),
      bannerPicture_(MakePicture(this, "bannerPicture", {75, 200})),
      okButton_(MakeButton(this, "okButton", tr("OK"))) {
  // QIcon takes banner@2x.png beside banner.png on a screen of twice the density.
  bannerPicture_->setPixmap(
      QIcon(QStringLiteral(":/about/banner.png")).pixmap(bannerPicture_->size(), devicePixelRatioF()));
  bannerPicture_->setAccessibleName(tr("子午流注, Цзы-У лю-чжу"));
  okButton_->setDefault(true);
  setFocusOnShow(okButton_);
  setCloseButton(okButton_);

  auto* column = new QVBoxLayout;
  column->addWidget(ProductName(this));
  column->addWidget(Rule(this));
  column->addWidget(RightAligned(this, "versionLabel", tr("Версия 1.0"), 12));
  column->addSpacing(10);
  column->addWidget(RightAligned(this, "translationLine", tr("Перевод с китайского"), 0));
  column->addWidget(RightAligned(this, "compilationLine", tr("и составление программы:"), 0));
  column->addWidget(RightAligned(this, "authorLabel", AboutCreditLine(kAboutCredits.author), 0));
  column->addWidget(RightAligned(this, "placeLabel", AboutCreditLine(kAboutCredits.place), 0));
  // The README is a link, blue, only where there is one to open.
  const QString programFolder = QCoreApplication::applicationDirPath();
  QLabel* remarks = RightAligned(this, "contactLabel", RemarksLink(programFolder), 0);
  remarks->setTextFormat(Qt::RichText);
  if (!ReadmeFile(programFolder).isEmpty()) {
    remarks->setOpenExternalLinks(true);
    remarks->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  }
  QPalette link = remarks->palette();
  link.setColor(QPalette::Link, colours::kComputed);
  remarks->setPalette(link);
  remarks->setWordWrap(true);  // an installed README's path is longer than the column
  column->addWidget(remarks);
  column->addStretch();
  column->addWidget(okButton_, 0, Qt::AlignRight);

  auto* page = new QHBoxLayout(this);
  page->addWidget(bannerPicture_, 0, Qt::AlignTop);
  page->addSpacing(8);
  page->addLayout(column, 1);

  connect(okButton_, &QPushButton::clicked, this, &AboutBox::backRequested);
}

}  // namespace korvel
