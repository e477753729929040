#include "app/snapshot.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/window_set.h"
#include "feiteng/feiteng_window.h"
#include "files/error_report.h"
#include "io/console.h"
#include "nazi/nazi_window.h"
#include "planner/planner_window.h"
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

// Qt's PNG writer maps 0 to 100 onto zlib's levels 0 to 9; 34 is level 3, which makes
// these flat pictures as small as level 9 does (under 100 KB each) in a third of its time.
constexpr int kPngCompression = 34;

// A text view lays out a long document in steps after it is shown, moving its scroll bar
// as it goes; asking for the document's whole size finishes the layout at once.
void FinishLayout(QWidget* window) {
  QApplication::processEvents();
  for (auto* view : window->findChildren<QTextEdit*>()) view->document()->documentLayout()->documentSize();
  for (auto* view : window->findChildren<QPlainTextEdit*>()) view->document()->documentLayout()->documentSize();
  QApplication::processEvents();
}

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
    WriteTo(Stream::Error,
            QStringLiteral("Нет кнопки %1 в окне «%2»\n").arg(QLatin1String(buttonName), window->windowTitle()));
    failed_ = true;
  }

  // Once the window is laid out whole, so that the same moment always gives the same file.
  void Take(QWidget* window, const char* fileName) {
    FinishLayout(window);
    const QString path = folder_.filePath(QString::fromLatin1(fileName));
    QImageWriter writer(path, "png");
    writer.setCompression(kPngCompression);
    if (!writer.write(window->grab().toImage())) {
      WriteTo(Stream::Error, QStringLiteral("Не удалось записать %1\n").arg(QDir::toNativeSeparators(path)));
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
    WriteTo(Stream::Error, QStringLiteral("Не удалось создать каталог %1\n").arg(QDir::toNativeSeparators(folder)));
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
  camera.Click(windows.main, "naziButton");
  camera.Take(windows.nazi, "nazi.png");
  camera.Click(windows.nazi, "backButton");
  camera.Click(windows.main, "feitengButton");
  camera.Take(windows.feiteng, "feiteng.png");
  camera.Click(windows.feiteng, "backButton");
  camera.Click(windows.main, "ziwuButton");
  camera.Take(windows.ziwu, "ziwu.png");
  camera.Click(windows.ziwu, "reportButton");
  camera.Take(windows.report, "report.png");
  camera.Click(windows.report, "backButton");
  camera.Click(windows.ziwu, "fiveShuButton");
  camera.Take(windows.fiveShu, "wushu.png");
  camera.Click(windows.fiveShu->cellButton(1, 1));
  camera.Take(windows.pointCard, "point.png");
  // The card's point in the planner, which «Назад» closes, leaving the card.
  camera.Click(windows.pointCard, "whenOpenButton");
  camera.Take(windows.planner, "planner.png");
  camera.Click(windows.planner, "backButton");
  camera.Click(windows.fiveShu, "helpButton");
  camera.Take(windows.help, "help.png");
  // «Назад» closes the card and the help window with the table.
  camera.Click(windows.fiveShu, "backButton");
  camera.Click(windows.ziwu, "backButton");
  camera.Click(windows.main, "plannerButton");
  camera.Click(windows.planner, "backButton");
  return camera.failed() ? 1 : 0;
}

}  // namespace korvel
