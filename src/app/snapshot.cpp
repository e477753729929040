#include "app/snapshot.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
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
#include "files/saved_file.h"
#include "files/user_error.h"
#include "io/console.h"
#include "nazi/nazi_window.h"
#include "planner/planner_window.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "text/printable.h"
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

// The pointer's place is no part of a window's picture: while the window is grabbed, no
// widget is under it, so none is drawn in its hover colour.
QImage WithoutHover(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets << window;
  QList<QWidget*> hovered;
  for (QWidget* widget : widgets)
    if (widget->testAttribute(Qt::WA_UnderMouse)) hovered << widget;
  for (QWidget* widget : hovered) widget->setAttribute(Qt::WA_UnderMouse, false);
  const QImage picture = window->grab().toImage();
  for (QWidget* widget : hovered) widget->setAttribute(Qt::WA_UnderMouse, true);
  return picture;
}

class Camera {
 public:
  explicit Camera(const QString& folder) : folder_(folder) {}

  // A handler's failure (a missing picture) is reported as a click would report it.
  void click(QAbstractButton* button) {
    ReportErrors([button] { button->click(); });
    QApplication::processEvents();
  }

  // The button of that objectName in the window, as the user sees it there.
  void click(QWidget* window, const char* buttonName) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(buttonName))) return click(button);
    WriteTo(Stream::Error,
            QStringLiteral("Нет кнопки %1 в окне «%2»\n").arg(QLatin1String(buttonName), window->windowTitle()));
    failed_ = true;
  }

  // Once the window is laid out whole, so that the same moment always gives the same file.
  void take(QWidget* window, const char* fileName) {
    FinishLayout(window);
    const QString path = folder_.filePath(QString::fromLatin1(fileName));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    writer.setCompression(kPngCompression);
    if (!writer.write(WithoutHover(window))) {
      WriteTo(Stream::Error, WriteFailureMessage(path, QStringLiteral("снимок не сжат в PNG")) + u'\n');
      failed_ = true;
      return;
    }
    try {
      SaveFile(path, png.data());
    } catch (const UserError& error) {
      WriteTo(Stream::Error, error.message() + u'\n');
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
    WriteTo(Stream::Error,
            QStringLiteral("Не удалось создать каталог %1\n").arg(Printable(QDir::toNativeSeparators(folder))));
    return 1;
  }
  Camera camera(folder);
  windows.main->show();
  camera.take(windows.main, "main.png");
  camera.click(windows.main, "aboutButton");
  camera.take(windows.about, "about.png");
  camera.click(windows.about, "okButton");
  camera.click(windows.main, "tortoiseButton");
  camera.take(windows.tortoise, "linggui.png");
  camera.click(windows.tortoise, "eightVesselsButton");
  camera.take(windows.eightVessels, "bamai.png");
  camera.click(windows.eightVessels, "backButton");
  camera.click(windows.tortoise, "backButton");
  camera.click(windows.main, "naziButton");
  camera.take(windows.nazi, "nazi.png");
  camera.click(windows.nazi, "backButton");
  camera.click(windows.main, "feitengButton");
  camera.take(windows.feiteng, "feiteng.png");
  camera.click(windows.feiteng, "backButton");
  camera.click(windows.main, "ziwuButton");
  camera.take(windows.ziwu, "ziwu.png");
  camera.click(windows.ziwu, "reportButton");
  camera.take(windows.report, "report.png");
  camera.click(windows.report, "backButton");
  camera.click(windows.ziwu, "fiveShuButton");
  camera.take(windows.fiveShu, "wushu.png");
  camera.click(windows.fiveShu->cellButton(1, 1));
  camera.take(windows.pointCard, "point.png");
  // The card's point in the planner, which «Назад» closes, leaving the card.
  camera.click(windows.pointCard, "whenOpenButton");
  camera.take(windows.planner, "planner.png");
  camera.click(windows.planner, "backButton");
  camera.click(windows.fiveShu, "helpButton");
  camera.take(windows.help, "help.png");
  // «Назад» closes the card and the help window with the table.
  camera.click(windows.fiveShu, "backButton");
  camera.click(windows.ziwu, "backButton");
  camera.click(windows.main, "plannerButton");
  camera.click(windows.planner, "backButton");
  return camera.failed() ? 1 : 0;
}

}  // namespace korvel
