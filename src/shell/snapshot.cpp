#include "shell/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "shell/Unit_Main.h"
#include "shell/Unit_about.h"
#include "shell/window_set.h"
#include "tortoise/Unit_LingGui.h"

namespace korvel {
namespace {

class Camera {
 public:
  explicit Camera(const QString& folder) : folder_(folder) {}

  void Click(QAbstractButton* button) {
    button->click();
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
  camera.Click(windows.LingGui->Button1);
  return camera.failed() ? 1 : 0;
}

}  // namespace korvel
