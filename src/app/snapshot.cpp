#include "app/snapshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "app/about_box.h"
#include "files/error_report.h"
#include "app/main_window.h"
#include "app/png_file.h"
#include "app/window_set.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "tortoise/tortoise_window.h"
#include "widgets/colour_button.h"
#include "ziwu/report_window.h"
#include "ziwu/ziwu_window.h"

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

  // The button of that objectName in the window, as the user sees it there.
  void Click(QWidget* window, const char* buttonName) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(buttonName))) return Click(button);
    std::fprintf(stderr, "Нет кнопки %s в окне «%s»\n", buttonName, qPrintable(window->windowTitle()));
    failed_ = true;
  }

  void Take(QWidget* window, const char* fileName) {
    QApplication::processEvents();
    const QString path = folder_.filePath(QString::fromLatin1(fileName));
    if (!WriteUncompressedPng(window->grab().toImage(), path)) {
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
  windows.main->show();
  camera.Take(windows.main, "main.png");
  camera.Click(windows.main, "aboutButton");
  camera.Take(windows.about, "about.png");
  camera.Click(windows.about, "okButton");
  camera.Click(windows.main, "tortoiseButton");
  camera.Take(windows.tortoise, "linggui.png");
  camera.Click(windows.tortoise, "eightVesselsButton");
  camera.Take(windows.eightVessels, "bamai.png");
  camera.Click(windows.eightVessels, "backButton");
  camera.Click(windows.tortoise, "backButton");
  camera.Click(windows.main, "ziwuButton");
  camera.Take(windows.ziwu, "ziwu.png");
  camera.Click(windows.ziwu, "reportButton");
  camera.Take(windows.report, "report.png");
  camera.Click(windows.report, "backButton");
  camera.Click(windows.ziwu, "fiveShuButton");
  camera.Take(windows.fiveShu, "wushu.png");
  camera.Click(windows.fiveShu->cellButton(1, 1));
  camera.Take(windows.pointCard, "point.png");
  camera.Click(windows.fiveShu, "helpButton");
  camera.Take(windows.help, "help.png");
  // «Назад» closes the card and the help window with the table.
  camera.Click(windows.fiveShu, "backButton");
  camera.Click(windows.ziwu, "backButton");
  return camera.failed() ? 1 : 0;
}

}  // namespace korvel
