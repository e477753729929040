#include "shell/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "reference/Unit_BaMai.h"
#include "reference/Unit_HelpText.h"
#include "reference/Unit_Point.h"
#include "reference/Unit_WuShu.h"
#include "reference/colour_button.h"
#include "shell/Unit_Main.h"
#include "shell/Unit_about.h"
#include "shell/application.h"
#include "shell/window_set.h"
#include "tortoise/Unit_LingGui.h"
#include "ziwu/Unit_ReportDays.h"
#include "ziwu/Unit_ZiWu.h"

namespace korvel {
namespace {

class Camera {
 public:
  explicit Camera(const QString& folder) : folder_(folder) {}

  // A handler's failure (a missing picture) is reported as a click would report it.
  void Click(QAbstractButton* button) {
    ReportErrors([button] { button->click(); });
    QApplication::processEvents();
  }

  void Take(QWidget* window, const char* fileName) {
    QApplication::processEvents();
    const QString path = folder_.filePath(QString::fromLatin1(fileName));
    if (!window->grab().save(path)) {
      std::fprintf(stderr, "Не удалось записать %s\n", qPrintable(QDir::toNativeSeparators(path)));
      failed_ = true;
    }
  }

  bool failed() const { return failed_; }

 private:
  QDir folder_;
  bool failed_ = false;
};

}  // namespace

int RunSnapshot(WindowSet& windows, const QString& folder) {
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "Не удалось создать каталог %s\n", qPrintable(folder));
    return 1;
  }
  Camera camera(folder);
  windows.MainForm->show();
  camera.Take(windows.MainForm, "main.png");
  camera.Click(windows.MainForm->AboutButton);
  camera.Take(windows.AboutBox, "about.png");
  camera.Click(windows.AboutBox->OKButton);
  camera.Click(windows.MainForm->Button5);
  camera.Take(windows.LingGui, "linggui.png");
  camera.Click(windows.LingGui->Button2);
  camera.Take(windows.BaMai, "bamai.png");
  camera.Click(windows.BaMai->Button1);
  camera.Click(windows.LingGui->Button1);
  camera.Click(windows.MainForm->Button3);
  camera.Take(windows.ZiWu, "ziwu.png");
  camera.Click(windows.ZiWu->Button3);
  camera.Take(windows.ReportDays, "report.png");
  camera.Click(windows.ReportDays->Button1);
  camera.Click(windows.ZiWu->Button2);
  camera.Take(windows.WuShu, "wushu.png");
  camera.Click(windows.WuShu->ColorButton1_1);
  camera.Take(windows.Point, "point.png");
  camera.Click(windows.WuShu->Button2);
  camera.Take(windows.HelpText, "help.png");
  // "Назад" closes the card and the help window with the table.
  camera.Click(windows.WuShu->Button1);
  camera.Click(windows.ZiWu->Button1);
  return camera.failed() ? 1 : 0;
}

}  // namespace korvel
