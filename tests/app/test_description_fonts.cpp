#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextLayout>

#include "support/readable_text.h"
#include "support/window_tour.h"
#include "text/utf8.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

constexpr Moment kPointOpen{2004, 2, 29, 23, 15, 0};
constexpr double kLeastPointSize = 9.0;

// The Chinese faces a description names after the window's own, best first.
const QStringList kHanFamilies{"Noto Sans CJK SC",  "AR PL UKai CN", "WenQuanYi Micro Hei",
                               "WenQuanYi Zen Hei", "SimSun",        "Microsoft YaHei"};

// The first of them this computer has: the build installs AR PL UKai, so there is one.
QString FirstInstalledHanFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : kHanFamilies)
    if (installed.contains(family)) return family;
  return {};
}

// The faces that draw a text in a font, as the text is laid out on the screen.
QStringList FacesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
  faces.removeDuplicates();
  return faces;
}

// A description's Han characters apart from the rest of it that `face` has glyphs for.
// What the face lacks (pinyin's ǎ in Wine's stand-in for Arial, the invisible word joiner)
// falls back as the system decides.
std::pair<QString, QString> HanAndTheRest(const QString& text, const QString& face) {
  const QRawFont own = QRawFont::fromFont(QFont(face));
  QString han;
  QString rest;
  for (const QChar c : text) {
    if (c.script() == QChar::Script_Han)
      han += c;
    else if (own.supportsCharacter(c))
      rest += c;
  }
  return {han, rest};
}

// Why a description box's font would not read well, or empty.
QString FontFault(const QPlainTextEdit* box) {
  const QFont font = box->font();
  if (font.pointSizeF() < kLeastPointSize) return QStringLiteral("%1 pt").arg(font.pointSizeF());
  const QString windowFace = QFontInfo(box->window()->font()).family();
  if (font.families() != QStringList{windowFace} + kHanFamilies) return font.families().join(", ");
  const auto [han, rest] = HanAndTheRest(box->toPlainText(), windowFace);
  if (han.isEmpty()) return QStringLiteral("no Han characters");
  if (const QStringList faces = FacesDrawing(han, font); faces != QStringList{FirstInstalledHanFamily()})
    return han + " in " + faces.join(", ");
  if (const QStringList faces = FacesDrawing(rest, font); faces != QStringList{windowFace})
    return "the letters in " + faces.join(", ");
  return {};
}

}  // namespace

class TestDescriptionFonts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void descriptionsReadWell_data();
  void descriptionsReadWell();
  void everyCardsHanCharactersAreDrawn();
  void everyFeitengDescriptionReadsToItsEnd();
};

void TestDescriptionFonts::initTestCase() { QVERIFY2(!FirstInstalledHanFamily().isEmpty(), "no Chinese face"); }

// At least 9 pt in every window, the Han characters in the first Chinese face there is and
// the rest in the window's own; the whole text within reach and no label cut short.
void TestDescriptionFonts::descriptionsReadWell_data() {
  QTest::addColumn<QStringList>("way");
  QTest::addColumn<QString>("window");
  QTest::newRow("Ziwu window") << QStringList{"main/ziwuButton"} << "ziwu";
  QTest::newRow("tortoise window") << QStringList{"main/tortoiseButton"} << "tortoise";
  QTest::newRow("Ziwu by the branches") << QStringList{"main/naziButton"} << "nazi";
  QTest::newRow("the flying eight methods") << QStringList{"main/feitengButton"} << "feiteng";
  QTest::newRow("point card") << QStringList{"main/ziwuButton", "ziwu/fiveShuButton", "fiveShu/cellButton1_1"}
                              << "pointCard";
}

void TestDescriptionFonts::descriptionsReadWell() {
  QFETCH(QStringList, way);
  QFETCH(QString, window);
  WindowTour tour(kPointOpen);
  tour.follow(way);
  FixedDialog* shown = tour.window(window);
  auto* box = Find<QPlainTextEdit>(shown, "descriptionBox");
  QCOMPARE(FontFault(box), QString());
  QVERIFY(StartIsShown(box) && EndIsReachable(box));
  QCOMPARE(ClippedLabels(shown), QStringList{});
  QCOMPARE(tour.errors.messages, QStringList{});
}

// The 72 descriptions, each with the characters of its point.
void TestDescriptionFonts::everyCardsHanCharactersAreDrawn() {
  WindowTour tour(kPointOpen);
  PointCard* card = tour.windows.set().pointCard;
  QStringList faults;
  for (const CataloguePoint& point : kPointCatalogue) {
    card->showPoint(Utf8(point.key));
    if (const QString fault = FontFault(Find<QPlainTextEdit>(card, "descriptionBox")); !fault.isEmpty())
      faults << Utf8(point.russianName) + ": " + fault;
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
  QCOMPARE(tour.errors.messages, QStringList{});
}

// The ten points of the flying eight methods, one for each stem of the double-hour: on
// 1 January 2001, a day of stem 1, the double-hours from 23:00 on carry the stems 1 to 10.
void TestDescriptionFonts::everyFeitengDescriptionReadsToItsEnd() {
  WindowTour tour(kPointOpen);
  MainWindow* main = tour.windows.set().main;
  FixedDialog* window = tour.windows.set().method("feiteng");
  for (int doubleHour = 1; doubleHour <= 10; ++doubleHour) {
    tour.clock.set({2001, 1, 1, doubleHour == 1 ? 0 : 2 * (doubleHour - 1), 30, 0});
    main->hide();
    main->show();
    Click(main, "feitengButton");
    auto* box = Find<QPlainTextEdit>(window, "descriptionBox");
    QVERIFY2(StartIsShown(box) && EndIsReachable(box), qPrintable(Text(window, "pointLabel")));
    QCOMPARE(ClippedLabels(window), QStringList{});
    Click(window, "backButton");
  }
  QCOMPARE(tour.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestDescriptionFonts)
#include "test_description_fonts.moc"
