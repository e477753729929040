// The snapshot tour takes the same pictures wherever the mouse pointer is: a button under
// it would otherwise be drawn in its hover colour.
#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "app/snapshot.h"
#include "support/window_test.h"

using namespace korvel;
using namespace korvel::testing;

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window's picture from a tour with the pointer where `pointer` puts it.
QByteArray MainPicture(const std::function<QPoint(WindowSet&)>& pointer) {
  WindowSession session({2004, 2, 29, 23, 15, 0});
  session.set().main->show();
  QApplication::processEvents();
  QCursor::setPos(pointer(session.set()));
  QApplication::processEvents();
  QTemporaryDir dir;
  if (RunSnapshot(session.set(), dir.path()) != 0) return {};
  return Read(QDir(dir.path()).filePath(QStringLiteral("main.png")));
}

}  // namespace

class TestSnapshotTour : public QObject {
  Q_OBJECT

 private slots:
  void pointerMakesNoDifference();
};

void TestSnapshotTour::pointerMakesNoDifference() {
  const QByteArray away =
      MainPicture([](WindowSet& set) { return set.main->geometry().bottomRight() + QPoint(50, 50); });
  const QByteArray overButton = MainPicture([](WindowSet& set) {
    const auto* button = set.main->findChild<QAbstractButton*>(QStringLiteral("ziwuButton"));
    return button->mapToGlobal(button->rect().center());
  });
  QVERIFY(!away.isEmpty());
  QVERIFY(away == overButton);
}

KORVEL_WINDOW_TEST_MAIN(TestSnapshotTour)
#include "test_snapshot_tour.moc"
