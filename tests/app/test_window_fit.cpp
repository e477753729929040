// Every window at the fonts people's desktops use, in both editions: each label's and each
// button's text whole inside its widget, each widget inside its window, and, at the usual
// font, every window small enough for a 1024×600 screen at a scale of 125 %.

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <optional>
#include <utility>

#include "support/english_edition.h"
#include "support/window_tour.h"
#include "support/window_ways.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// What the window system's title bar and borders take around a window.
constexpr QSize kFrameAllowance(16, 40);
// A 1024×600 screen at 125 % in the windows' own pixels, less the title bar and borders.
constexpr QSize kSmallScreen = QSize(1024 * 4 / 5, 600 * 4 / 5) - kFrameAllowance;

// The fonts people's desktops use: Qt's own, GNOME's and a larger one.
struct DesktopFont {
  const char* name;
  const char* family;  ///< none for Qt's own
  int points;
};
constexpr DesktopFont kDesktopFonts[] = {
    {"the usual font", nullptr, 0}, {"Cantarell 11", "Cantarell", 11}, {"DejaVu Sans 12", "DejaVu Sans", 12}};

constexpr std::pair<const char*, Edition> kEditions[] = {{"", Edition::Russian}, {", in English", Edition::English}};

// The edition and the application's font of a test's row, set before the windows are made,
// as a desktop's are, and put back after.
class RowLook {
 public:
  RowLook(const QString& family, int points, Edition edition) : usual_(QApplication::font()) {
    if (edition == Edition::English) english_.emplace();
    if (!family.isEmpty()) QApplication::setFont(QFont(family, points));
  }
  ~RowLook() { QApplication::setFont(usual_); }
  RowLook(const RowLook&) = delete;
  RowLook& operator=(const RowLook&) = delete;

  /// Whether the edition's translations were found.
  bool translated() const { return !english_ || english_->files() > 0; }

 private:
  QFont usual_;
  std::optional<EnglishEdition> english_;
};

// The room a text takes as the widget draws it, against the room the widget gives it.
QString LabelFault(const QLabel* label) {
  const QRect room =
      label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  QSize needed;
  if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
    needed = label->minimumSizeHint();
  else if (label->wordWrap())
    needed = QSize(0, label->heightForWidth(label->width()));
  else
    needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
  if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
  return QStringLiteral("%1 «%2» needs %3×%4 in %5×%6")
      .arg(label->objectName(), label->text())
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height());
}

// A button draws its text within the style's margins: the least size the style gives it is
// the least in which the whole text shows.
QString ButtonFault(const QAbstractButton* button) {
  const QSize needed =
      button->minimumSizeHint().expandedTo(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()));
  if (needed.width() <= button->width() && needed.height() <= button->height()) return {};
  return QStringLiteral("%1 «%2» needs %3×%4 in %5×%6")
      .arg(button->objectName(), button->text())
      .arg(needed.width())
      .arg(needed.height())
      .arg(button->width())
      .arg(button->height());
}

// Every label and button with text of a shown window that does not show it whole. In a
// window that scrolls, the whole is what it scrolls over.
QStringList CutTexts(QWidget* window) {
  if (window->layout() != nullptr) window->layout()->activate();
  QApplication::processEvents();
  const auto* scroll = window->findChild<QScrollArea*>();
  QWidget* whole = scroll != nullptr ? scroll->widget() : window;
  QStringList faults;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    QString fault;
    if (const auto* label = qobject_cast<const QLabel*>(widget); label != nullptr && !label->text().isEmpty())
      fault = LabelFault(label);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
             button != nullptr && !button->text().isEmpty())
      fault = ButtonFault(button);
    else
      continue;
    if (widget == whole) continue;
    const QRect inWindow(widget->mapTo(whole, QPoint(0, 0)), widget->size());
    if (fault.isEmpty() && !whole->rect().contains(inWindow))
      fault = QStringLiteral("%1 «%2» reaches past the window's edge")
                  .arg(widget->objectName(), widget->property("text").toString());
    if (!fault.isEmpty()) faults << fault;
  }
  return faults;
}

// Whole in the view, or, across a side longer than the view's, over some of it.
bool InView(const QRect& place, const QRect& view) {
  const auto along = [](int start, int length, int viewLength) {
    return length > viewLength ? start < viewLength && start + length > 0 : start >= 0 && start + length <= viewLength;
  };
  return along(place.x(), place.width(), view.width()) && along(place.y(), place.height(), view.height());
}

// A window larger than its screen with the frame; a window that scrolls though the screen
// has room for what it holds; in one that scrolls, a control that has the focus and is not
// in view.
QString ScreenFault(QWidget* window) {
  const QSize screen = window->screen()->availableGeometry().size();
  const QSize framed = window->size() + kFrameAllowance;
  if (framed.width() > screen.width() || framed.height() > screen.height())
    return QStringLiteral("%1×%2 on %3×%4")
        .arg(framed.width())
        .arg(framed.height())
        .arg(screen.width())
        .arg(screen.height());
  const auto* scroll = window->findChild<QScrollArea*>();
  if (scroll == nullptr) return {};
  const QSize content = scroll->widget()->minimumSizeHint() + kFrameAllowance;
  if (content.width() <= screen.width() && content.height() <= screen.height())
    return QStringLiteral("scrolls, though the screen has room for it");
  if (!QTest::qWaitForWindowActive(window)) return QStringLiteral("never active");
  QStringList hidden;
  QList<QWidget*> visited;
  for (QWidget* focused = window->focusWidget(); focused != nullptr && !visited.contains(focused);
       focused = window->focusWidget()) {
    visited << focused;
    // Of a text box, its cursor; of any other control, the whole of it.
    const QRect cursor = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const bool hasCursor = cursor != focused->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect mark = hasCursor ? cursor : focused->rect();
    const QRect place(focused->mapTo(scroll->viewport(), mark.topLeft()), mark.size());
    if (!InView(place, scroll->viewport()->rect())) hidden << focused->objectName();
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  return hidden.isEmpty() ? QString() : QStringLiteral("out of view when focused: ") + hidden.join(u' ');
}

}  // namespace

class TestWindowFit : public QObject {
  Q_OBJECT

 private slots:
  void textsShowWhole_data();
  void textsShowWhole();
  void windowsFitASmallScreen();
  void windowsFitTheScreenOrScroll_data();
  void windowsFitTheScreenOrScroll();
  void contentWindowsResize();
  void placesBesideTheOpener_data();
  void placesBesideTheOpener();
  void openedWindowsStandBesideTheirOpeners_data();
  void openedWindowsStandBesideTheirOpeners();
};

// Frames on a 1280×800 screen whose task bar takes the bottom 40 pixels.
void TestWindowFit::placesBesideTheOpener_data() {
  QTest::addColumn<QRect>("opener");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QPoint>("expected");
  QTest::newRow("room at the right") << QRect(0, 100, 600, 420) << QSize(600, 420) << QPoint(608, 100);
  QTest::newRow("room only at the left") << QRect(600, 50, 640, 420) << QSize(400, 420) << QPoint(192, 50);
  QTest::newRow("room at neither side: the side with more, wholly on the screen")
      << QRect(300, 100, 640, 420) << QSize(640, 420) << QPoint(640, 100);
  QTest::newRow("an opener low on the screen: the window rises to stay on it")
      << QRect(0, 500, 300, 200) << QSize(300, 420) << QPoint(308, 340);
  QTest::newRow("an opener partly off the screen's left edge")
      << QRect(-200, 0, 640, 420) << QSize(640, 420) << QPoint(448, 0);
}

void TestWindowFit::placesBesideTheOpener() {
  QFETCH(QRect, opener);
  QFETCH(QSize, size);
  QFETCH(QPoint, expected);
  const QRect screen(0, 0, 1280, 760);
  const QPoint place = PlaceBeside(opener, size, screen);
  QCOMPARE(place, expected);
  QVERIFY(screen.contains(QRect(place, size)));
}

// On the test's small screen there is seldom room beside: what is asked is that the window
// is wholly on the screen and not over its opener's corner.
void TestWindowFit::openedWindowsStandBesideTheirOpeners_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QString>("opened");
  QTest::newRow("help of a method") << QStringList{"main/ziwuButton", "ziwu/helpButton"} << "ziwu"
                                    << "help";
  QTest::newRow("card of a table") << QStringList{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"}
                                   << "fiveShu"
                                   << "pointCard";
  QTest::newRow("report of the Ziwu window") << QStringList{"main/ziwuButton", "ziwu/reportButton"} << "ziwu"
                                             << "report";
  QTest::newRow("settings") << QStringList{"main/settingsButton"} << "main"
                            << "settings";
}

void TestWindowFit::openedWindowsStandBesideTheirOpeners() {
  QFETCH(QStringList, way);
  QFETCH(QString, opener);
  QFETCH(QString, opened);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  const QWidget* from = tour.window(opener);
  const QWidget* shown = tour.window(opened);
  QVERIFY(from->isVisible() && shown->isVisible());
  QVERIFY(shown->screen()->availableGeometry().contains(shown->frameGeometry()));
  QVERIFY(shown->pos() != from->pos());
  QCOMPARE(shown->pos(),
           PlaceBeside(from->frameGeometry(), shown->frameGeometry().size(), from->screen()->availableGeometry()));
}

void TestWindowFit::textsShowWhole_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("points");
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<Edition>("edition");
  for (const auto& [language, edition] : kEditions)
    for (const DesktopFont& font : kDesktopFonts)
      for (const auto& [when, moment] : {std::pair("an open point", kPointOpen), std::pair("no point", kNoPoint)})
        QTest::addRow("%s, %s%s", font.name, when, language)
            << QString::fromLatin1(font.family) << font.points << moment << edition;
}

// The font is the application's, set before the windows are made, as a desktop's is; so is
// the edition, with the program's own translations.
void TestWindowFit::textsShowWhole() {
  QFETCH(QString, family);
  QFETCH(int, points);
  QFETCH(Moment, moment);
  QFETCH(Edition, edition);
  if (!family.isEmpty() && !QFontDatabase::families().contains(family)) QSKIP(qPrintable(family + " is not installed"));
  const RowLook look(family, points, edition);
  QVERIFY(look.translated());
  QStringList faults;
  {
    WindowTour tour(moment);
    if (!family.isEmpty()) QCOMPARE(QFontInfo(tour.window("main")->font()).family(), family);
    for (const Way& way : EveryWindow()) {
      tour.follow(way.clicks);
      FixedDialog* window = tour.window(QString::fromLatin1(way.window));
      if (way.window == std::string_view("planner")) Find<QLineEdit>(window, "pointEdit")->setText("Цюй-цзэ");
      for (const QString& fault : CutTexts(window)) faults << QString::fromLatin1(way.window) + ": " + fault;
      for (const auto& [name, shown] : tour.namedWindows()) shown->hide();
    }
    QCOMPARE(tour.errors.messages, QStringList{});
  }
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(), "texts cut, as listed above");
}

// Fixed windows as they open; a window that may be resized at the least it may be made.
void TestWindowFit::windowsFitASmallScreen() {
  WindowTour tour(kPointOpen);
  for (const Way& way : EveryWindow()) {
    tour.follow(way.clicks);
    FixedDialog* window = tour.window(QString::fromLatin1(way.window));
    const QSize least = window->minimumSize();
    QVERIFY2(least.width() <= kSmallScreen.width() && least.height() <= kSmallScreen.height(),
             qPrintable(QStringLiteral("%1: %2×%3").arg(way.window).arg(least.width()).arg(least.height())));
    for (const auto& [name, shown] : tour.namedWindows()) shown->hide();
  }
}

// Every window as it opens, with the window system's title bar and borders, on the screen
// the test is given (window_fit_small: 1024×600 at a scale of 125 %). A window the screen
// is too small for scrolls what it holds, and each control Tab reaches comes into view; one
// the screen has room for does not scroll, so that it looks as it is laid out (on that
// screen, at the usual font, none scrolls).
void TestWindowFit::windowsFitTheScreenOrScroll_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("points");
  QTest::addColumn<Edition>("edition");
  for (const auto& [language, edition] : kEditions)
    for (const DesktopFont& font : kDesktopFonts)
      QTest::addRow("%s%s", font.name, language) << QString::fromLatin1(font.family) << font.points << edition;
}

void TestWindowFit::windowsFitTheScreenOrScroll() {
  QFETCH(QString, family);
  QFETCH(int, points);
  QFETCH(Edition, edition);
  if (!family.isEmpty() && !QFontDatabase::families().contains(family)) QSKIP(qPrintable(family + " is not installed"));
  const RowLook look(family, points, edition);
  QVERIFY(look.translated());
  QStringList faults;
  {
    WindowTour tour(kPointOpen);
    for (const Way& way : EveryWindow()) {
      tour.follow(way.clicks);
      FixedDialog* window = tour.window(QString::fromLatin1(way.window));
      const QString fault = ScreenFault(window);
      if (!fault.isEmpty()) faults << QString::fromLatin1(way.window) + ": " + fault;
      for (const auto& [name, shown] : tour.namedWindows()) shown->hide();
    }
    QCOMPARE(tour.errors.messages, QStringList{});
  }
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(), "windows past the screen, as listed above");
}

// The windows whose text or list can be long may be made larger, and smaller down to their layout's
// least; the others keep the size they open at.
void TestWindowFit::contentWindowsResize() {
  WindowTour tour(kPointOpen);
  const QStringList resizable{"planner", "help", "report", "pointCard", "settings"};
  for (const Way& way : EveryWindow()) {
    tour.follow(way.clicks);
    FixedDialog* window = tour.window(QString::fromLatin1(way.window));
    const bool grows =
        window->maximumSize().width() > window->width() && window->maximumSize().height() > window->height();
    QVERIFY2(grows == resizable.contains(way.window), way.window);
    for (const auto& [name, shown] : tour.namedWindows()) shown->hide();
  }
}

KORVEL_WINDOW_TEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
