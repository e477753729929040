#include <QTest>

#include "catalogue/point_catalogue.h"
#include "feiteng/feiteng_method.h"
#include "reference/eight_vessels_table.h"
#include "text/utf8.h"

using namespace korvel;

class TestFeitengMethod : public QObject {
  Q_OBJECT

 private slots:
  void wholeTable_data();
  void wholeTable();
  void partnersAreTheVesselPairs();
  void outlook_data();
  void outlook();
};

// The song: 壬甲公孙即是乾，丙居艮上内关然，戊为临泣生坎水，庚属外关震相连，
// 辛上后溪装巽卦，乙癸申脉到坤传，己土列缺南离上，丁居照海兑金全.
void TestFeitengMethod::wholeTable_data() {
  QTest::addColumn<int>("hourStem");
  QTest::addColumn<QString>("trigram");
  QTest::addColumn<QString>("trigramName");
  QTest::addColumn<QString>("point");
  QTest::addColumn<QString>("vessel");
  QTest::addColumn<QString>("partner");
  QTest::addColumn<QString>("partnerVessel");
  const struct {
    const char* name;
    int stem;
    const char* trigram;
    const char* trigramName;
    const char* point;
    const char* vessel;
    const char* partner;
    const char* partnerVessel;
  } rows[] = {
      {"甲 乾", 1, "T_QIAN", "Цянь", "Гун-сунь (RP.4)", "Чун-май", "Нэй-гуань (MC.6)", "Инь-вэй-май"},
      {"乙 坤", 2, "T_KUN", "Кунь", "Шэнь-май (V.62)", "Ян-цяо-май", "Хоу-си (IG.3)", "Ду-май"},
      {"丙 艮", 3, "T_GEN", "Гэнь", "Нэй-гуань (MC.6)", "Инь-вэй-май", "Гун-сунь (RP.4)", "Чун-май"},
      {"丁 兑", 4, "T_DUI", "Дуй", "Чжао-хай (R.6)", "Инь-цяо-май", "Ле-цюэ (P.7)", "Жэнь-май"},
      {"戊 坎", 5, "T_KAN", "Кань", "Цзу-линь-ци (VB.41)", "Дай-май", "Вай-гуань (TR.5)", "Ян-вэй-май"},
      {"己 离", 6, "T_LI", "Ли", "Ле-цюэ (P.7)", "Жэнь-май", "Чжао-хай (R.6)", "Инь-цяо-май"},
      {"庚 震", 7, "T_ZHEN", "Чжэнь", "Вай-гуань (TR.5)", "Ян-вэй-май", "Цзу-линь-ци (VB.41)", "Дай-май"},
      {"辛 巽", 8, "T_XUN", "Сюнь", "Хоу-си (IG.3)", "Ду-май", "Шэнь-май (V.62)", "Ян-цяо-май"},
      {"壬 乾, as 甲", 9, "T_QIAN", "Цянь", "Гун-сунь (RP.4)", "Чун-май", "Нэй-гуань (MC.6)", "Инь-вэй-май"},
      {"癸 坤, as 乙", 10, "T_KUN", "Кунь", "Шэнь-май (V.62)", "Ян-цяо-май", "Хоу-си (IG.3)", "Ду-май"},
  };
  for (const auto& row : rows)
    QTest::newRow(row.name) << row.stem << row.trigram << QString::fromUtf8(row.trigramName)
                            << QString::fromUtf8(row.point) << QString::fromUtf8(row.vessel)
                            << QString::fromUtf8(row.partner) << QString::fromUtf8(row.partnerVessel);
}

void TestFeitengMethod::wholeTable() {
  QFETCH(int, hourStem);
  QFETCH(QString, trigram);
  QFETCH(QString, trigramName);
  QFETCH(QString, point);
  QFETCH(QString, vessel);
  QFETCH(QString, partner);
  QFETCH(QString, partnerVessel);
  const FeitengOpening open = FeitengOpeningAt(hourStem);
  QCOMPARE(open.hourStem, hourStem);
  QCOMPARE(Utf8(open.trigram), trigram);
  QCOMPARE(Utf8(open.trigramName), trigramName);
  QCOMPARE(Utf8(open.displayName), point);
  QCOMPARE(Utf8(open.vessel), vessel);
  QCOMPARE(Utf8(open.partnerName), partner);
  QCOMPARE(Utf8(open.partnerVessel), partnerVessel);
  // Both points have their cards under the keys given.
  QCOMPARE(Utf8(PointName(*FindPoint(open.key))), point);
  QCOMPARE(Utf8(PointName(*FindPoint(open.partnerKey))), partner);
}

// The eight vessels table pairs rows 1 and 2, 3 and 4, …
void TestFeitengMethod::partnersAreTheVesselPairs() {
  for (Stem stem = 1; stem <= kStemCount; ++stem) {
    const FeitengOpening open = FeitengOpeningAt(stem);
    const auto row = std::find(kVesselRowKeys.begin(), kVesselRowKeys.end(), open.key) - kVesselRowKeys.begin();
    QVERIFY(row < kVesselRows);
    QCOMPARE(Utf8(open.partnerKey), Utf8(kVesselRowKeys[static_cast<std::size_t>(row ^ 1)]));
  }
}

void TestFeitengMethod::outlook_data() {
  QTest::addColumn<int>("hourStem");
  QTest::addColumn<int>("hourBranch");
  QTest::addColumn<QStringList>("times");
  QTest::addColumn<QStringList>("points");
  QTest::newRow("甲子: 乙丑 to 辛未") << 1 << 1 << QStringList{"1:00—3:00",  "3:00—5:00",   "5:00—7:00",  "7:00—9:00",
                                                               "9:00—11:00", "11:00—13:00", "13:00—15:00"}
                                      << QStringList{"Шэнь-май (V.62)",     "Нэй-гуань (MC.6)", "Чжао-хай (R.6)",
                                                     "Цзу-линь-ци (VB.41)", "Ле-цюэ (P.7)",     "Вай-гуань (TR.5)",
                                                     "Хоу-си (IG.3)"};
  QTest::newRow("癸亥 runs on into 甲子 of the next day")
      << 10 << 12
      << QStringList{"23:00—1:00", "1:00—3:00", "3:00—5:00", "5:00—7:00", "7:00—9:00", "9:00—11:00", "11:00—13:00"}
      << QStringList{"Гун-сунь (RP.4)",     "Шэнь-май (V.62)", "Нэй-гуань (MC.6)", "Чжао-хай (R.6)",
                     "Цзу-линь-ци (VB.41)", "Ле-цюэ (P.7)",    "Вай-гуань (TR.5)"};
  QTest::newRow("庚辰: 壬 opens as 甲") << 7 << 5
                                        << QStringList{"9:00—11:00",  "11:00—13:00", "13:00—15:00", "15:00—17:00",
                                                       "17:00—19:00", "19:00—21:00", "21:00—23:00"}
                                        << QStringList{"Хоу-си (IG.3)",   "Гун-сунь (RP.4)", "Шэнь-май (V.62)",
                                                       "Гун-сунь (RP.4)", "Шэнь-май (V.62)", "Нэй-гуань (MC.6)",
                                                       "Чжао-хай (R.6)"};
}

void TestFeitengMethod::outlook() {
  QFETCH(int, hourStem);
  QFETCH(int, hourBranch);
  QFETCH(QStringList, times);
  QFETCH(QStringList, points);
  QStringList gotTimes, gotPoints;
  for (const OutlookRow& entry : FeitengOutlook(hourStem, hourBranch)) {
    gotTimes << Utf8(entry.time);
    gotPoints << QString::fromStdString(entry.point);
    QCOMPARE(entry.mark, OutlookMark::Open);
  }
  QCOMPARE(gotTimes, times);
  QCOMPARE(gotPoints, points);
}

QTEST_GUILESS_MAIN(TestFeitengMethod)
#include "test_feiteng_method.moc"
