// The program's icon among its own resources, for its windows' title bars and task bars:
// at every size the desktop's icon theme has, each the drawing made for that size.
#include <QImage>
#include <QTest>

class TestWindowIcon : public QObject {
  Q_OBJECT

 private slots:
  void everySizeEmbedded_data();
  void everySizeEmbedded();
};

void TestWindowIcon::everySizeEmbedded_data() {
  QTest::addColumn<int>("size");
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) QTest::addRow("%dx%d", size, size) << size;
}

void TestWindowIcon::everySizeEmbedded() {
  QFETCH(int, size);
  const QString name = QStringLiteral("%1x%1.png").arg(size);
  const QImage embedded(QStringLiteral(":/icon/") + name);
  QVERIFY2(!embedded.isNull(), qPrintable(name + " is not among the program's resources"));
  QCOMPARE(embedded.size(), QSize(size, size));
  const QImage desktop(QStringLiteral(KORVEL_ICON_DIR "/") + name);
  QCOMPARE(embedded, desktop);
}

QTEST_GUILESS_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
