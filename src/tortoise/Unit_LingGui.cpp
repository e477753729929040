#include "tortoise/Unit_LingGui.h"

#include <QPushButton>

#include "shell/navigation.h"

namespace korvel {

TLingGui::TLingGui(WindowSet& windows)
    : FixedDialog(QStringLiteral("Восемь методов Священной черепахи"), QSize(632, 397), TitleButtons::None,
                  Background::Silver),
      Button1(new QPushButton(QStringLiteral("Назад"), this)),
      windows_(windows) {
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->move(520, 355);
  connect(Button1, &QPushButton::clicked, this, &TLingGui::Button1Click);
}

void TLingGui::Button1Click() { BackToMainWindow(this, windows_); }

}  // namespace korvel
