#include "ziwu/Unit_ZiWu.h"

#include <QPushButton>

#include "shell/navigation.h"

namespace korvel {

TZiWu::TZiWu(WindowSet& windows)
    : FixedDialog(QStringLiteral("Метод выливания и вливания Цзы-у по «небесным стволам»"), QSize(632, 397),
                  TitleButtons::None, Background::Silver),
      Button1(new QPushButton(QStringLiteral("Назад"), this)),
      windows_(windows) {
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->move(520, 355);
  connect(Button1, &QPushButton::clicked, this, &TZiWu::Button1Click);
}

void TZiWu::Button1Click() { BackToMainWindow(this, windows_); }

}  // namespace korvel
