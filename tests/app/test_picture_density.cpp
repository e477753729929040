// The windows' pictures on a screen of device pixel ratio 2 and of 1 (the test runs under
// both, QT_SCALE_FACTOR set as a user sets it): at 2 each picture control shows its
// picture's double-size copy, in twice the device pixels of the same logical size; at 1
// the picture itself, as it always has; so does the about box's banner. A module without
// copies shows its pictures at either ratio and tells nothing.
#include <QFile>
#include <QLabel>

#include "app/about_box.h"
#include "app/main_window.h"
#include "files/resource_module.h"
#include "reference/point_card.h"
#include "support/window_test.h"
#include "tortoise/tortoise_window.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

enum class Window { Main, Tortoise, PointCard, About };

// 29 Feb 2004, 23:15: the next day's signs, Цзи and Мао, the hour's Цзя and Цзы; the
// tortoise opens Гун-сунь under Цянь; the card is Цзу-сань-ли's.
struct Session : WindowSession {
  Session() : WindowSession({2004, 2, 29, 23, 15, 0}) {}

  QWidget* open(Window window) {
    set().main->show();
    if (window == Window::Tortoise) {
      Click(set().main, "tortoiseButton");
      return set().method("tortoise");
    }
    if (window == Window::About) {
      Click(set().main, "aboutButton");
      return set().about;
    }
    if (window == Window::PointCard) {
      set().pointCard->showPoint(QStringLiteral("Zusanli"));
      return set().pointCard;
    }
    return set().main;
  }
};

// What the screen's ratio asks of the module: the copy above 1, the picture at 1.
QImage Expected(const QString& module, const std::string& picture, qreal ratio) {
  const ResourceModule opened(module);
  const QImage image = ratio > 1 ? ModuleDoubleSizePicture(opened, picture) : ModulePicture(opened, picture);
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Q_DECLARE_METATYPE(Window)

class TestPictureDensity : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void controlsShowTheirRatio_data();
  void controlsShowTheirRatio();
  void moduleWithoutCopies();
  void aboutBanner();
};

// The runs this test is registered for; at another ratio it would prove less.
void TestPictureDensity::initTestCase() {
  const qreal ratio = qApp->devicePixelRatio();
  QVERIFY2(ratio == 1 || ratio == 2, qPrintable(QString::number(ratio)));
}

void TestPictureDensity::controlsShowTheirRatio_data() {
  QTest::addColumn<Window>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("module");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QSize>("size");
  QTest::newRow("main window: day stem") << Window::Main << "dayStemPicture"
                                         << "Kwzg.dll"
                                         << "GAN_06" << QSize(24, 24);
  QTest::newRow("main window: day branch") << Window::Main << "dayBranchPicture"
                                           << "Kwzg.dll"
                                           << "ZHI_04" << QSize(24, 24);
  QTest::newRow("main window: hour stem") << Window::Main << "hourStemPicture"
                                          << "Kwzg.dll"
                                          << "GAN_01" << QSize(24, 24);
  QTest::newRow("main window: hour branch") << Window::Main << "hourBranchPicture"
                                            << "Kwzg.dll"
                                            << "ZHI_01" << QSize(24, 24);
  QTest::newRow("tortoise: trigram") << Window::Tortoise << "trigramPicture"
                                     << "Klg.dll"
                                     << "T_QIAN" << QSize(24, 24);
  QTest::newRow("tortoise: characters") << Window::Tortoise << "charactersPicture"
                                        << "Klg.dll"
                                        << "W_GONGSUN" << QSize(64, 24);
  QTest::newRow("tortoise: location") << Window::Tortoise << "locationPicture"
                                      << "Klg.dll"
                                      << "B_GONGSUN" << QSize(180, 216);
  QTest::newRow("point card: characters") << Window::PointCard << "charactersPicture"
                                          << "Kzw.dll"
                                          << "W_ZUSANLI" << QSize(64, 24);
  QTest::newRow("point card: location") << Window::PointCard << "locationPicture"
                                        << "Kzw.dll"
                                        << "B_ZUSANLI" << QSize(180, 216);
}

void TestPictureDensity::controlsShowTheirRatio() {
  QFETCH(Window, window);
  QFETCH(QString, control);
  QFETCH(QString, module);
  QFETCH(QString, picture);
  QFETCH(QSize, size);
  Session session;
  const QLabel* label = Find<QLabel>(session.open(window), qPrintable(control));
  const qreal ratio = label->devicePixelRatioF();
  const QPixmap shown = label->pixmap();
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(size));
  QCOMPARE(shown.devicePixelRatio(), ratio);
  QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), Expected(module, picture.toStdString(), ratio));
  QCOMPARE(session.errors.messages, QStringList{});
}

// Kwzg.dll as it was before the copies: the signs are the pictures themselves.
void TestPictureDensity::moduleWithoutCopies() {
  Session session;
  QVERIFY(QFile::remove(session.files.path("Kwzg.dll")));
  QVERIFY(QFile::copy(QStringLiteral(KWZG_SINGLE_SIZE), session.files.path("Kwzg.dll")));
  const QLabel* label = Find<QLabel>(session.open(Window::Main), "dayStemPicture");
  const QPixmap shown = label->pixmap();
  QCOMPARE(shown.devicePixelRatio(), 1.0);
  QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), Expected("Kwzg.dll", "GAN_06", 1));
  QCOMPARE(session.errors.messages, QStringList{});
}

// The about box's banner, one of the program's own resources, follows the ratio as the
// modules' pictures do: its copy of twice the size above 1.
void TestPictureDensity::aboutBanner() {
  Session session;
  const QLabel* label = Find<QLabel>(session.open(Window::About), "bannerPicture");
  const qreal ratio = label->devicePixelRatioF();
  const QPixmap shown = label->pixmap();
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(75, 200));
  QCOMPARE(shown.devicePixelRatio(), ratio);
  const QImage drawn(ratio > 1 ? QStringLiteral(":/about/banner@2x.png") : QStringLiteral(":/about/banner.png"));
  QCOMPARE(drawn.size(), QSize(75, 200) * ratio);
  QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
}

KORVEL_WINDOW_TEST_MAIN(TestPictureDensity)
#include "test_picture_density.moc"
