#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/startup.h"
#include "calendar/clock.h"
#include "files/resource_module.h"
#include "nazi/nazi_window.h"
#include "reference/help_window.h"
#include "support/english_edition.h"
#include "support/readable_text.h"
#include "support/window_test.h"
#include "support/window_tour.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

struct Session : MethodSession<NaziWindow> {
  explicit Session(const Moment& start, std::optional<double> longitude = std::nullopt,
                   const QTimeZone& zone = QTimeZone::utc())
      : MethodSession("nazi", start, longitude, zone) {}
};

// The role captions and points the window shows, one "caption point" a row.
QStringList PointRows(const NaziWindow* window) {
  QStringList rows;
  for (int row = 1; row <= NaziWindow::kPointRows; ++row) {
    const QByteArray role = "roleLabel" + QByteArray::number(row);
    const QByteArray point = "pointButton" + QByteArray::number(row);
    if (Find<QLabel>(window, role.constData())->isVisibleTo(window))
      rows << Text(window, role.constData()) + ' ' + Find<QRadioButton>(window, point.constData())->text();
  }
  return rows;
}

QImage Shown(const NaziWindow* window, const char* picture) {
  return Find<QLabel>(window, picture)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage FromKzw(const char* picture) {
  return ModulePicture(ResourceModule(QStringLiteral("Kzw.dll")), picture).convertToFormat(QImage::Format_RGB32);
}

// 1 January 2001: hour h lies in the double-hour of branch BranchOfHour(h).
Moment HourOf(Branch branch) { return {2001, 1, 1, branch == 1 ? 0 : 2 * (branch - 1), 30, 0}; }

}  // namespace

class TestNaziWindow : public QObject {
  Q_OBJECT

 private slots:
  void showsTheChannelAndItsPoints_data();
  void showsTheChannelAndItsPoints();
  void choosingAPointShowsIt();
  void everyDoubleHourShowsItsWholeText();
  void buttons();
  void inEnglish();
};

void TestNaziWindow::showsTheChannelAndItsPoints_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("channel");
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<QString>("firstNext");
  QTest::addColumn<QString>("motherRoles");
  QTest::newRow("23:15: the gall bladder, the Сань-цзяо before it")
      << Moment{2004, 2, 29, 23, 15, 0} << "канала желчного пузыря"
      << QStringList{"точка-сын (седация): Ян-фу (VB.38)", "собственная точка: Цзу-линь-ци (VB.41)",
                     "точка-юань: Цю-сюй (VB.40)", "точка-мать канала Сань-цзяо (тонизация): Чжун-чжу (TR.3)"}
      << "печень (F)"
      << "точка-мать канала Сань-цзяо (тонизация при недостаточности; канал прошедшего периода)";
  QTest::newRow("10:00 on 15.06.2005: the spleen, whose own point is its source; the stomach's Цзе-си")
      << Moment{2005, 6, 15, 10, 0, 0} << "канала селезенки"
      << QStringList{"точка-сын (седация): Шан-цю (RP.5)", "собственная точка, точка-юань: Тай-бай (RP.3)",
                     "точка-мать канала желудка (тонизация): Цзе-си (E.41)"}
      << "сердце (C)"
      << "точка-мать канала желудка (тонизация при недостаточности; канал прошедшего периода)";
}

void TestNaziWindow::showsTheChannelAndItsPoints() {
  QFETCH(Moment, moment);
  QFETCH(QString, channel);
  QFETCH(QStringList, points);
  QFETCH(QString, firstNext);
  QFETCH(QString, motherRoles);
  Session session(moment);
  session.openAt(moment);
  const NaziWindow* window = session.window();
  QCOMPARE(Text(window, "channelLabel"), channel);
  QCOMPARE(PointRows(window), points);
  QCOMPARE(Text(window, "outlookPoint1"), firstNext);
  // The mother point, last, tells why it is used now where its caption is too short to.
  const QByteArray mother = "pointButton" + QByteArray::number(points.size());
  QCOMPARE(Find<QRadioButton>(window, mother.constData())->accessibleDescription(), motherRoles);
  QCOMPARE(Find<QRadioButton>(window, mother.constData())->toolTip(), motherRoles);
  // The reducing point is the one shown first.
  QVERIFY(Find<QRadioButton>(window, "pointButton1")->isChecked());
  QVERIFY(!Find<QPlainTextEdit>(window, "descriptionBox")->toPlainText().isEmpty());
  QCOMPARE(session.errors.messages, QStringList{});
}

// Each point can be chosen from the keyboard; the view shows its pictures and description.
void TestNaziWindow::choosingAPointShowsIt() {
  Session session({2004, 2, 29, 23, 15, 0});
  session.openAt({2004, 2, 29, 23, 15, 0});
  NaziWindow* window = session.window();
  QCOMPARE(Shown(window, "locationPicture"), FromKzw("B_YANGFU"));
  QApplication::setActiveWindow(window);
  auto* first = Find<QRadioButton>(window, "pointButton1");
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Down);
  QVERIFY(Find<QRadioButton>(window, "pointButton2")->isChecked());
  QCOMPARE(Shown(window, "locationPicture"), FromKzw("B_ZULINQI"));
  QCOMPARE(Shown(window, "charactersPicture"), FromKzw("W_ZULINQI"));
  QCOMPARE(Find<QLabel>(window, "locationPicture")->accessibleName(), "Цзу-линь-ци (VB.41), расположение");
  QCOMPARE(Find<QPlainTextEdit>(window, "descriptionBox")->toPlainText(),
           ModuleText(ResourceModule(QStringLiteral("Kzw.dll")), 232));
  QCOMPARE(session.errors.messages, QStringList{});
}

// The twelve double-hours: no text cut short, and the outlook never moves.
void TestNaziWindow::everyDoubleHourShowsItsWholeText() {
  Session session(HourOf(1));
  NaziWindow* window = session.window();
  session.openAt(HourOf(1));
  const QRect outlook = Find(window, "outlookPoint7")->geometry();
  for (Branch branch = 1; branch <= kBranchCount; ++branch) {
    session.openAt(HourOf(branch));
    QVERIFY2(ClippedLabels(window).isEmpty(),
             qPrintable(QStringLiteral("double-hour %1: ").arg(branch) + ClippedLabels(window).join(", ")));
    // A caption that wraps has the height of all its lines, not one squeezed by the rows below.
    for (int row = 1; row <= NaziWindow::kPointRows; ++row) {
      const QByteArray name = "roleLabel" + QByteArray::number(row);
      const auto* caption = Find<QLabel>(window, name.constData());
      if (caption->isVisibleTo(window))
        QVERIFY2(caption->height() >= caption->heightForWidth(caption->width()), name.constData());
    }
    QCOMPARE(Find(window, "outlookPoint7")->geometry(), outlook);
    QVERIFY(EndIsReachable(Find<QPlainTextEdit>(window, "descriptionBox")));
  }
  QCOMPARE(session.errors.messages, QStringList{});
}

void TestNaziWindow::buttons() {
  Session session({2004, 3, 1, 9, 30, 0});
  session.openAt({2004, 3, 1, 9, 30, 0});
  WindowSet& set = session.windows.set();
  QCOMPARE(session.window()->focusWidget(), Find<QPushButton>(session.window(), "backButton"));
  Click(session.window(), "helpButton");
  QVERIFY(set.help->isVisible());
  QCOMPARE(set.help->windowTitle(), "Справка: Метод выливания и вливания Цзы-У по «земным ветвям»");
  Click(session.window(), "backButton");
  QVERIFY(!session.window()->isVisible() && !set.help->isVisible() && set.main->isVisible());
  QCOMPARE(session.errors.messages, QStringList{});
}

// The English edition's words for what the window itself writes: its group, the channel,
// the roles and points, the outlook's channels.
void TestNaziWindow::inEnglish() {
  const EnglishEdition english;
  Session session(HourOf(2));
  session.openAt(HourOf(2));
  NaziWindow* window = session.window();
  QCOMPARE(Text(window, "channelLabel"), "Liver channel");
  QCOMPARE(PointRows(window), (QStringList{"child point (sedation): Xíngjiān (LR2)", "own point: Dàdūn (LR1)",
                                           "yuan-source point: Tàichōng (LR3)",
                                           "mother point of the Gallbladder channel (tonification): Xiáxī (GB43)"}));
  QCOMPARE(Find<QRadioButton>(window, "pointButton4")->toolTip(),
           "mother point of the Gallbladder channel (tonification in deficiency; the channel of the period just past)");
  QCOMPARE(Text(window, "outlookPoint1"), "Lung (LU)");
  QStringList headings;
  for (const QLabel* label : window->findChildren<QLabel*>()) headings << label->text();
  QVERIFY(headings.contains(" HOUR OF MAXIMUM: "));
  QCOMPARE(ClippedLabels(window), QStringList{});
  QCOMPARE(session.errors.messages, QStringList{});
}

KORVEL_WINDOW_TEST_MAIN(TestNaziWindow)
#include "test_nazi_window.moc"
