#include <QSet>
#include <QTest>

#include "catalogue/channels.h"
#include "catalogue/point_catalogue.h"
#include "reference/eight_vessels_table.h"
#include "reference/five_shu_table.h"

using namespace korvel;

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class TestPointCatalogue : public QObject {
  Q_OBJECT

 private slots:
  void keysAndIds();
  void pictureNames_data();
  void pictureNames();
  void cellCaptions_data();
  void cellCaptions();
  void vessels();
  void fiveShuTableAgreesWithTheChannels();
};

// Kzw.dll's 66 points carry 201..266 in catalogue order; the six two-capital keys come
// from Klg.dll with the tortoise method's ids.
void TestPointCatalogue::keysAndIds() {
  QSet<QString> keys;
  QList<int> kzwIds;
  QList<int> klgIds;
  QStringList klgKeys;
  for (const CataloguePoint& point : kPointCatalogue) {
    keys << Q(point.key);
    QCOMPARE(FindPoint(point.key), &point);
    if (point.module == PointModule::Kzw) {
      kzwIds << point.descriptionId;
    } else {
      klgIds << point.descriptionId;
      klgKeys << Q(point.key);
    }
  }
  QCOMPARE(keys.size(), 72);
  QList<int> expectedKzw;
  for (int id = 201; id <= 266; ++id) expectedKzw << id;
  QCOMPARE(kzwIds, expectedKzw);
  QCOMPARE(klgIds, (QList<int>{109, 106, 101, 102, 103, 108}));
  QCOMPARE(klgKeys, (QStringList{"LieQue", "GongSun", "ShenMai", "ZhaoHai", "WaiGuan", "NeiGuan"}));
  QCOMPARE(FindPoint("zusanli"), nullptr);
  QCOMPARE(ModuleFileName(PointModule::Klg), "Klg.dll");
}

void TestPointCatalogue::pictureNames_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("characters");
  QTest::addColumn<QString>("location");
  QTest::newRow("one capital") << "Zusanli"
                               << "W_ZUSANLI"
                               << "B_ZUSANLI";
  QTest::newRow("two capitals, from Klg.dll") << "LieQue"
                                              << "W_LIEQUE"
                                              << "B_LIEQUE";
  QTest::newRow("the first point") << "Wangu"
                                   << "W_WANGU"
                                   << "B_WANGU";
}

void TestPointCatalogue::pictureNames() {
  QFETCH(QString, key);
  QFETCH(QString, characters);
  QFETCH(QString, location);
  QCOMPARE(QString::fromStdString(CharactersPicture(key.toStdString())), characters);
  QCOMPARE(QString::fromStdString(LocationPicture(key.toStdString())), location);
}

void TestPointCatalogue::cellCaptions_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("caption");
  QTest::newRow("first cell") << 1 << 1 << "Шао-шан";
  QTest::newRow("three syllables") << 4 << 5 << "Инь-лин-цюань";
  QTest::newRow("a confluent point") << 11 << 3 << "Цзу-линь-ци";
  QTest::newRow("last cell") << 12 << 5 << "Вэй-чжун";
}

void TestPointCatalogue::cellCaptions() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, caption);
  const CataloguePoint& point = FiveShuPoint(row, column);
  QCOMPARE(Q(ShortName(point)), caption);
  QVERIFY(Q(PointName(point)).startsWith(caption + " ("));
}

// The vessels the tortoise method shows, in the rows of the eight vessels table.
void TestPointCatalogue::vessels() {
  QStringList vessels;
  for (const std::string_view key : kVesselRowKeys) vessels << Q(VesselOf(key));
  QCOMPARE(vessels, (QStringList{"Чун-май", "Инь-вэй-май", "Дай-май", "Ян-вэй-май", "Ду-май", "Ян-цяо-май", "Жэнь-май",
                                 "Инь-цяо-май"}));
}

// The five shu window's grid and the channel table the methods compute with are written
// apart; each row of the grid is one channel's five shu points in their order.
// Each row the channel of its points, which labels it.
void TestPointCatalogue::fiveShuTableAgreesWithTheChannels() {
  QSet<QString> codes;
  for (std::size_t r = 0; r < kFiveShuGrid.size(); ++r) {
    const auto& row = kFiveShuGrid[r];
    const std::string_view code = ChannelCodeOf(row[0]);
    QVERIFY(IsChannel(code));
    codes << Q(code);
    const Channel& channel = ChannelOfCode(code);
    for (int shu = 0; shu < kFiveShuColumns; ++shu)
      QCOMPARE(Q(row[static_cast<std::size_t>(shu)]), Q(channel.fiveShu[static_cast<std::size_t>(shu)]));
    // The window labels the row by that channel.
    QCOMPARE(Q(FiveShuRowChannel(static_cast<int>(r) + 1).code), Q(code));
  }
  QCOMPARE(codes.size(), 12);
}

QTEST_GUILESS_MAIN(TestPointCatalogue)
#include "test_point_catalogue.moc"
