#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <algorithm>

#include "support/contrast.h"
#include "support/window_tour.h"
#include "widgets/colour_button.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

// Ян-фу is open in the Ziwu window, with closed hours among the next ones; at 1:30 the
// next day no point is.
constexpr Moment kPointOpen{2004, 2, 29, 23, 15, 0};
constexpr Moment kNoPointOpen{2004, 3, 1, 1, 30, 0};

/// A text as it is drawn: where, in which colour, on which background.
struct DrawnText {
  QString where;
  QColor text;
  QColor background;
};

// What lies behind a control that paints no background of its own: the first of it and
// its parents that fills its background, up to the window.
QColor BackgroundBehind(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  return {};
}

// A document's text runs on the background each stands on: its own, its table cell's,
// or the view's paper.
void AddDocumentTexts(const QTextEdit* view, QList<DrawnText>& texts) {
  const QColor paper = view->viewport()->palette().color(QPalette::Base);
  const QColor ink = view->palette().color(QPalette::Text);
  for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
    QColor ground = paper;
    if (const QTextTable* table = QTextCursor(block).currentTable()) {
      const QBrush cell = table->cellAt(block.position()).format().background();
      if (cell.style() != Qt::NoBrush) ground = cell.color();
    }
    if (block.blockFormat().background().style() != Qt::NoBrush) ground = block.blockFormat().background().color();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.text().trimmed().isEmpty()) continue;
      const QTextCharFormat format = fragment.charFormat();
      const QColor text = format.foreground().style() != Qt::NoBrush ? format.foreground().color() : ink;
      const QColor background = format.background().style() != Qt::NoBrush ? format.background().color() : ground;
      texts << DrawnText{view->objectName() + ": " + fragment.text().left(40), text, background};
    }
  }
}

// Every text the window shows now, each with the colours of its own palette. A control
// that is disabled is left out, as the guidelines leave it out.
QList<DrawnText> TextsOf(const QWidget* window) {
  QList<DrawnText> texts;
  const auto add = [&texts](const QWidget* w, const QString& what, QPalette::ColorRole text,
                            QPalette::ColorRole background) {
    texts << DrawnText{w->objectName() + ": " + what, w->palette().color(text), w->palette().color(background)};
  };
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
    if (const auto* cell = dynamic_cast<const ColourButton*>(w)) {
      for (const auto look :
           {ColourButton::Look::AtRest, ColourButton::Look::UnderPointer, ColourButton::Look::Pressed})
        texts << DrawnText{cell->objectName() + ": " + cell->text(), cell->face(look).caption,
                           cell->face(look).background};
    } else if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
      texts << DrawnText{label->objectName() + ": " + label->text(), label->palette().color(label->foregroundRole()),
                         BackgroundBehind(label)};
    } else if (qobject_cast<const QCheckBox*>(w) != nullptr || qobject_cast<const QRadioButton*>(w) != nullptr) {
      const auto* choice = static_cast<const QAbstractButton*>(w);
      texts << DrawnText{choice->objectName() + ": " + choice->text(), choice->palette().color(QPalette::WindowText),
                         BackgroundBehind(choice)};
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      add(button, button->text(), QPalette::ButtonText, QPalette::Button);
    } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
      add(box, box->currentText(), QPalette::ButtonText, QPalette::Button);
    } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
      add(header, "heading", QPalette::ButtonText, QPalette::Button);
    } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
      add(field, field->text(), QPalette::Text, QPalette::Base);
      if (field->text().isEmpty() && !field->placeholderText().isEmpty())
        add(field, field->placeholderText(), QPalette::PlaceholderText, QPalette::Base);
    } else if (qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(w) != nullptr || qobject_cast<const QTableWidget*>(w) != nullptr) {
      add(w, "text", QPalette::Text, QPalette::Base);
    } else if (const auto* view = qobject_cast<const QTextEdit*>(w)) {
      AddDocumentTexts(view, texts);
    }
  }
  return texts;
}

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  void colourTable_data();
  void colourTable();
  void everyTextStandsOut_data();
  void everyTextStandsOut();
  void selectedRowStandsOut();
  void focusRingStandsOut_data();
  void focusRingStandsOut();
};

// The planner's chosen row, whether the table has the focus or not.
void TestContrast::selectedRowStandsOut() {
  WindowTour tour(kPointOpen);
  tour.follow({"main/plannerButton"});
  auto* table = Find<QTableWidget>(tour.window("planner"), "resultTable");
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const double ratio = ContrastRatio(table->palette().color(group, QPalette::HighlightedText),
                                       table->palette().color(group, QPalette::Highlight));
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
  }
}

// From the pixels: each pixel of the ring against what the same pixel shows without the
// focus (the window's background or a neighbour's edge), and against the control's own
// border just inside it, at 3 : 1 or better.
void TestContrast::focusRingStandsOut_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("other");  // a control that holds the focus before and after
  QTest::newRow("planner's table, on silver") << QStringList{"main/plannerButton"} << "planner"
                                              << "resultTable"
                                              << "pointEdit";
  QTest::newRow("a method's description, on silver") << QStringList{"main/ziwuButton"} << "ziwu"
                                                     << "descriptionBox"
                                                     << "backButton";
  QTest::newRow("the report, on the system's grey") << QStringList{"main/ziwuButton", "ziwu/reportButton"} << "report"
                                                    << "reportView"
                                                    << "backButton";
  QTest::newRow("the help's text") << QStringList{"main/ziwuButton", "ziwu/helpButton"} << "help"
                                   << "textView"
                                   << "closeButton";
}

void TestContrast::focusRingStandsOut() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, other);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  QWidget* ringed = Find<QWidget>(shown, qPrintable(control));
  QWidget* elsewhere = Find<QWidget>(shown, qPrintable(other));
  // A desktop theme's colours, from which a style draws its own ring pale.
  QPalette theme = shown->palette();
  theme.setColor(QPalette::WindowText, QColor(0x30, 0x8C, 0xC6));
  theme.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
  shown->setPalette(theme);
  const auto focusAndGrab = [shown](QWidget* focused) {
    focused->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    return shown->grab().toImage();
  };
  const QImage before = focusAndGrab(elsewhere);
  const QImage after = focusAndGrab(ringed);
  const QImage again = focusAndGrab(elsewhere);
  const QRect inner(ringed->mapTo(shown, QPoint(0, 0)), ringed->size());
  const QRect outer = inner.adjusted(-2, -2, 2, 2);
  QStringList faint;
  for (int y = outer.top(); y <= outer.bottom(); ++y)
    for (int x = outer.left(); x <= outer.right(); ++x) {
      if (inner.contains(x, y)) continue;
      const QColor ring = after.pixelColor(x, y);
      const QPoint inside(std::clamp(x, inner.left(), inner.right()), std::clamp(y, inner.top(), inner.bottom()));
      for (const QColor& beside : {before.pixelColor(x, y), after.pixelColor(inside)})
        if (ContrastRatio(ring, beside) < 3.0)
          faint << QStringLiteral("(%1, %2) %3 beside %4").arg(x).arg(y).arg(ring.name(), beside.name());
      // The ring goes with the focus.
      if (again.pixelColor(x, y) != before.pixelColor(x, y)) faint << QStringLiteral("(%1, %2) stays").arg(x).arg(y);
    }
  QVERIFY2(faint.isEmpty(), qPrintable(faint.mid(0, 8).join("; ")));
}

// The measure itself, on pairs whose ratios are known.
void TestContrast::colourTable_data() {
  QTest::addColumn<QColor>("text");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
  QTest::newRow("pure red on silver, too faint") << QColor(0xFF, 0x00, 0x00) << QColor(0xC0, 0xC0, 0xC0) << 2.20;
  QTest::newRow("green #008000 on silver, too faint") << QColor(0x00, 0x80, 0x00) << QColor(0xC0, 0xC0, 0xC0) << 2.82;
  QTest::newRow("the order of the two does not matter") << QColor(0xC0, 0xC0, 0xC0) << QColor(0x00, 0x80, 0x00) << 2.82;
  QTest::newRow("half-transparent black on white, a style's hint") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.00;
}

void TestContrast::colourTable() {
  QFETCH(QColor, text);
  QFETCH(QColor, background);
  QFETCH(double, ratio);
  QVERIFY2(qAbs(ContrastRatio(text, background) - ratio) < 0.01,
           qPrintable(QString::number(ContrastRatio(text, background))));
}

// Each window in the states that change its colours: every text at 4.5 : 1 or better
// against what it is drawn on.
void TestContrast::everyTextStandsOut_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("typed");  // into the planner's point field
  const QStringList toCard{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"};
  QTest::newRow("main window") << kPointOpen << QStringList{} << "main"
                               << "";
  QTest::newRow("about box") << kPointOpen << QStringList{"main/aboutButton"} << "about"
                             << "";
  QTest::newRow("Ziwu window, a point open, red closed hours ahead")
      << kPointOpen << QStringList{"main/ziwuButton"} << "ziwu"
      << "";
  QTest::newRow("Ziwu window, the red notice") << kNoPointOpen << QStringList{"main/ziwuButton"} << "ziwu"
                                               << "";
  QTest::newRow("ten-day report, red closed hours")
      << kPointOpen << QStringList{"main/ziwuButton", "ziwu/reportButton"} << "report"
      << "";
  QTest::newRow("tortoise window") << kPointOpen << QStringList{"main/tortoiseButton"} << "tortoise"
                                   << "";
  QTest::newRow("Ziwu by the branches, blue choices") << kPointOpen << QStringList{"main/naziButton"} << "nazi"
                                                      << "";
  QTest::newRow("the flying eight methods") << kPointOpen << QStringList{"main/feitengButton"} << "feiteng"
                                            << "";
  QTest::newRow("five shu table, every cell in its three looks")
      << kPointOpen << QStringList{"main/ziwuButton", "ziwu/fiveShuButton"} << "fiveShu"
      << "";
  QTest::newRow("eight vessels table") << kPointOpen
                                       << QStringList{"main/tortoiseButton", "tortoise/eightVesselsButton"}
                                       << "eightVessels"
                                       << "";
  QTest::newRow("point card") << kPointOpen << toCard << "pointCard"
                              << "";
  for (const char* help : {"ziwu/helpButton", "tortoise/helpButton", "nazi/helpButton", "feiteng/helpButton"}) {
    const QString method = QString::fromLatin1(help).section(u'/', 0, 0);
    QTest::addRow("help of %s", help) << kPointOpen << QStringList{"main/" + method + "Button", help} << "help"
                                      << "";
  }
  QTest::newRow("help of the five shu table")
      << kPointOpen << toCard.mid(0, 2) + QStringList{"fiveShu/helpButton"} << "help"
      << "";
  QTest::newRow("planner, empty: its hint") << kPointOpen << QStringList{"main/plannerButton"} << "planner"
                                            << "";
  QTest::newRow("planner, a point's openings")
      << kPointOpen << toCard + QStringList{"pointCard/whenOpenButton"} << "planner"
      << "";
  QTest::newRow("planner, no method chosen: the red notice")
      << kPointOpen
      << toCard + QStringList{"pointCard/whenOpenButton", "planner/ziwuCheck", "planner/lingguiCheck",
                              "planner/naziCheck", "planner/feitengCheck"}
      << "planner"
      << "";
  QTest::newRow("planner, a name it does not know: the red suggestion")
      << kPointOpen << QStringList{"main/plannerButton"} << "planner"
      << "шао";
}

void TestContrast::everyTextStandsOut() {
  QFETCH(Moment, moment);
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  QFETCH(QString, typed);
  WindowTour tour(moment);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  if (!typed.isEmpty()) Find<QLineEdit>(shown, "pointEdit")->setText(typed);
  QApplication::processEvents();
  const QList<DrawnText> texts = TextsOf(shown);
  QVERIFY(texts.size() > 1);
  QStringList faint;
  for (const DrawnText& text : texts)
    if (ContrastRatio(text.text, text.background) < kLeastTextContrast)
      faint << QStringLiteral("%1 (%2 on %3, %4 : 1)")
                   .arg(text.where, Over(text.text, text.background).name(), text.background.name())
                   .arg(ContrastRatio(text.text, text.background), 0, 'f', 2);
  QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
  QCOMPARE(tour.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestContrast)
#include "test_contrast.moc"
