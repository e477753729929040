#include "tortoise/Unit_LingGui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/current_moment.h"
#include "reference/Unit_BaMai.h"
#include "reference/Unit_HelpText.h"
#include "shell/colours.h"
#include "shell/headed_frame.h"
#include "shell/navigation.h"
#include "shell/resource_module.h"
#include "shell/utf8.h"
#include "shell/window_set.h"
#include "tortoise/linggui.h"

namespace korvel {
namespace {

constexpr int kColumnWidth = 200;

// " ОТКРЫТАЯ ТОЧКА: ": the point, its trigram and characters, the vessel it opens.
HeadedFrame* OpenPointGroup(QWidget* parent, QLabel* point, QLabel* trigram, QLabel* characters, QLabel* vessel) {
  auto* group = new HeadedFrame(parent, QStringLiteral(" ОТКРЫТАЯ ТОЧКА: "));
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(trigram);
  pictures->addSpacing(8);
  pictures->addWidget(characters);
  pictures->addStretch();
  group->body()->addWidget(point);
  group->body()->addLayout(pictures);
  group->body()->addWidget(MakeLabel(group, "", QStringLiteral("связана с сосудом"), Qt::black));
  group->body()->addWidget(vessel);
  return group;
}

}  // namespace

TLingGui::TLingGui(WindowSet& windows, const CurrentMoment& moment)
    : FixedDialog(QStringLiteral("Восемь методов Священной черепахи"), QSize(632, 397), TitleButtons::None,
                  Background::Silver),
      Label_Point(MakeLabel(this, "Label_Point", QString(), colours::kComputed)),
      Image_T(MakePicture(this, "Image_T", {24, 24})),
      Image_Wen(MakePicture(this, "Image_Wen", {64, 24})),
      Label_Mai(MakeLabel(this, "Label_Mai", QString(), colours::kComputed)),
      Image_Bmp(MakePicture(this, "Image_Bmp", {180, 216})),
      Memo2(MakeMemo(this, kColumnWidth)),
      Button1(MakeButton(this, "Button1", QStringLiteral("Назад"))),
      Button2(MakeButton(this, "Button2", QStringLiteral("Таблица Восьми точек"))),
      Button3(MakeButton(this, "Button3", QStringLiteral("Об этом методе"))),
      windows_(windows),
      moment_(moment),
      signs_(this),
      outlook_(this, "Label_NextHour", "Label_Next", false) {
  auto* left = new QVBoxLayout;
  left->addWidget(signs_.dayGroup());
  left->addWidget(signs_.hourGroup());
  left->addWidget(OpenPointGroup(this, Label_Point, Image_T, Image_Wen, Label_Mai));
  left->addStretch();
  left->addWidget(Button2);
  left->addWidget(Button3);

  auto* middle = new QVBoxLayout;
  middle->addWidget(Image_Bmp, 0, Qt::AlignHCenter);
  middle->addWidget(Memo2, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(outlook_.group(), 1);
  right->addWidget(Button1);

  LayOutMethodColumns(this, left, middle, right);

  SetFocusOnShow(Button1);
  connect(Button1, &QPushButton::clicked, this, &TLingGui::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TLingGui::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TLingGui::Button3Click);
}

void TLingGui::FormCreate() {
  const DayHourGanZhi signs = GanZhiOf(moment_.Get());
  signs_.Print(moment_.Get());
  const ConfluentPoint& point = LingGuiPoint(LingGuiRemainder(signs), signs.dayZhi);
  Label_Point->setText(Utf8(point.label));
  Label_Mai->setText(Utf8(point.vessel));
  {
    const ResourceModule module(QStringLiteral("Klg.dll"));
    Memo2->setPlainText(ModuleText(module, point.descriptionId));
    Memo2->repaint();
    Image_Bmp->setPixmap(ModulePixmap(module, point.figure));
    Image_Wen->setPixmap(ModulePixmap(module, point.characters));
    Image_T->setPixmap(ModulePixmap(module, point.trigram));
  }
  Next_Point();
  Next2_Point();
  Next3_Point();
  Next4_Point();
  Next5_Point();
  Next6_Point();
  Next7_Point();
}

// Each row takes its signs straight from the current ones, not from the row before.
void TLingGui::FillRow(int k) {
  const DayHourGanZhi now = GanZhiOf(moment_.Get());
  outlook_.point(k)->setText(Utf8(LingGuiPointAfter(now, k).label));
  outlook_.time(k)->setText(Utf8(DoubleHourLabel(BranchAfter(now.hourZhi, k))));
}

void TLingGui::Next_Point() { FillRow(1); }
void TLingGui::Next2_Point() { FillRow(2); }
void TLingGui::Next3_Point() { FillRow(3); }
void TLingGui::Next4_Point() { FillRow(4); }
void TLingGui::Next5_Point() { FillRow(5); }
void TLingGui::Next6_Point() { FillRow(6); }
void TLingGui::Next7_Point() { FillRow(7); }

void TLingGui::Button1Click() { BackToMainWindow(this, windows_); }

void TLingGui::Button2Click() {
  hide();
  ShowOrRaise(windows_.BaMai);
}

void TLingGui::Button3Click() {
  ShowOrRaise(windows_.HelpText);
  windows_.HelpText->LingGuiHelp();
}

}  // namespace korvel
