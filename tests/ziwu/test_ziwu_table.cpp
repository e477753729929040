#include <QTest>

#include "catalogue/point_catalogue.h"
#include "text/utf8.h"
#include "ziwu/ziwu_table.h"

using namespace korvel;

class TestZiwuTable : public QObject {
  Q_OBJECT

 private slots:
  void cellNumbers();
  void openPointsByStemAndBranch();
  void cellTexts();
  void duty_data();
  void duty();
  void outlook_data();
  void outlook();
};

void TestZiwuTable::cellNumbers() {
  QCOMPARE(ZiwuCellNumber(1, 1), 1);
  QCOMPARE(ZiwuCellNumber(2, 1), 13);
  QCOMPARE(ZiwuCellNumber(10, 12), 120);
  for (int n = 1; n <= kZiwuCells; ++n) {
    const ZiwuCell& cell = ZiwuCellAt(n);
    QCOMPARE(cell.number, n);
    QCOMPARE(ZiwuCellNumber(cell.dayStem, cell.hourBranch), n);
  }
}

// The classical grid of open points, day stems by double-hours; empty: no point opens.
void TestZiwuTable::openPointsByStemAndBranch() {
  const char* const grid[10][12] = {
      {"", "Xingjian", "", "Shenmen", "", "Shangqiu", "", "Chize", "", "Zhongchong", "Zuqiaoyin", ""},
      {"Qiangu", "", "Xiangu", "", "Yangxi", "", "Weizhong", "", "Yemen", "Dadun", "", "Shaofu"},
      {"", "Taibai", "", "Jingqu", "", "Yingu", "", "Laogong", "Shaoze", "", "Neiting", ""},
      {"Sanjian", "", "Kunlun", "", "Yanglingquan", "", "Zhongzhu", "Shaochong", "", "Dadu", "", "Taiyuan"},
      {"", "Fuliu", "", "Ququan", "", "Daling", "Lidui", "", "Erjian", "", "Shugu", ""},
      {"Yangfu", "", "Xiaohai", "", "Zhigou", "Yinbai", "", "Yuji", "", "Taixi", "", "Zhongfeng"},
      {"", "Shaohai", "", "Jianshi", "Shangyang", "", "Zutonggu", "", "Zulinqi", "", "Yanggu", ""},
      {"Zusanli", "", "Tianjing", "Shaoshang", "", "Rangu", "", "Taichong", "", "Lingdao", "", "Yinlingquan"},
      {"", "Quze", "Zhiyin", "", "Xiaxi", "", "Houxi", "", "Jiexi", "", "Quchi", ""},
      {"Guanchong", "", "", "", "", "", "", "", "", "", "", "Yongquan"},
  };
  int open = 0;
  for (Stem s = 1; s <= 10; ++s)
    for (Branch b = 1; b <= 12; ++b) {
      const ZiwuCell& cell = ZiwuCellAt(ZiwuCellNumber(s, b));
      QCOMPARE(Utf8(cell.point), QString::fromLatin1(grid[s - 1][b - 1]));
      open += cell.hasPoint() ? 1 : 0;
    }
  QCOMPARE(open, 60);
}

// What the window shows of a cell comes with the point: its catalogue name and description,
// a channel text naming the channel of its own code, and nothing at all where none opens.
void TestZiwuTable::cellTexts() {
  const QStringList wushu{"точка-исток", "точка-ручей", "точка-быстрина", "точка-река", "точка-устье"};
  for (const ZiwuCell& cell : ZiwuTable()) {
    if (!cell.hasPoint()) {
      QVERIFY(cell.pointText.empty() && cell.fiveShuType.empty() && cell.channel.empty());
      QCOMPARE(cell.descriptionId, 0);
      QCOMPARE(cell.passingCount(), 0);
      continue;
    }
    const CataloguePoint* point = FindPoint(cell.point);
    QVERIFY(point != nullptr);
    QCOMPARE(Utf8(cell.pointText), Utf8(point->displayName));
    QCOMPARE(cell.descriptionId, point->descriptionId);
    QVERIFY(wushu.contains(Utf8(cell.fiveShuType)));
  }
  const ZiwuCell& xingjian = ZiwuCellAt(2);
  QCOMPARE(Utf8(xingjian.pointText), "Син-цзянь (F.2)");
  QCOMPARE(Utf8(xingjian.fiveShuType), "точка-ручей");
  QCOMPARE(Utf8(xingjian.channel), "канала печени");
  QCOMPARE(xingjian.descriptionId, 218);
  const ZiwuCell& shenmen = ZiwuCellAt(4);
  QCOMPARE(Utf8(shenmen.pointText), "Шэнь-мэнь (C.7)");
  QCOMPARE(shenmen.passingCount(), 2);
  QCOMPARE(Utf8(shenmen.passing[0]), "Тай-си (R.3)");
  QCOMPARE(Utf8(shenmen.passing[1]), "Да-лин (MC.7)");
  // TR.6 in the standard nomenclature; TR.7 is Хуэй-цзун, which opens in no cell.
  const ZiwuCell& zhigou = ZiwuCellAt(65);
  QCOMPARE(Utf8(zhigou.pointText), "Чжи-гоу (TR.6)");
  QCOMPARE(Utf8(zhigou.fiveShuType), "точка-река");
  QCOMPARE(Utf8(zhigou.channel), "канала Сань-цзяо");
  QCOMPARE(zhigou.descriptionId, 242);
  QCOMPARE(ZiwuCellAt(15).passingCount(), 1);
  // Every passing point has a card: its name is the catalogue's.
  for (const ZiwuCell& cell : ZiwuTable())
    for (int i = 0; i < cell.passingCount(); ++i) {
      const CataloguePoint* point = FindPoint(cell.passingKeys[static_cast<std::size_t>(i)]);
      QVERIFY(point != nullptr);
      QCOMPARE(Utf8(cell.passing[static_cast<std::size_t>(i)]), Utf8(point->displayName));
    }
  QCOMPARE(Utf8(ZiwuCellAt(81).passing[0]), "Хэ-гу (GI.4)");
  QCOMPARE(Utf8(ZiwuCellAt(81).passingKeys[0]), "Hegu");
}

void TestZiwuTable::duty_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<QString>("duty");
  QTest::newRow("cell 1, no point") << 1 << "канала почек";
  QTest::newRow("cell 10, end of stem 10's period") << 10 << "канала почек";
  QTest::newRow("cell 11, stem 1 begins") << 11 << "канала желчного пузыря";
  QTest::newRow("cell 21, stem 2's day before its start") << 21 << "канала желчного пузыря";
  QTest::newRow("cell 22") << 22 << "канала печени";
  QTest::newRow("cell 99, stem 9 begins") << 99 << "канала мочевого пузыря";
  QTest::newRow("cell 115, empty cells of stem 9") << 115 << "канала мочевого пузыря";
  QTest::newRow("cell 119") << 119 << "канала мочевого пузыря";
  QTest::newRow("cell 120, Yongquan") << 120 << "канала почек";
}

void TestZiwuTable::duty() {
  QFETCH(int, cell);
  QFETCH(QString, duty);
  QCOMPARE(Utf8(ZiwuCellAt(cell).duty), duty);
}

void TestZiwuTable::outlook_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<QString>("firstTime");
  QTest::addColumn<QStringList>("texts");
  const QString none = QStringLiteral("открытых точек нет");
  QTest::newRow("cell 1") << 1 << "1:00—3:00" << QStringList{"Син-цзянь (F.2)", none, "Шэнь-мэнь (C.7) + ...", none,
                                                             "Шан-цю (RP.5)",   none, "Чи-цзэ (P.5)"};
  QTest::newRow("cell 4: the mark only in the outlook")
      << 4 << "7:00—9:00"
      << QStringList{none, "Шан-цю (RP.5)", none, "Чи-цзэ (P.5)", none, "Чжун-чун (MC.9)", "Цзу-цяо-инь (VB.44)"};
  QTest::newRow("cell 8 looks into the next day")
      << 8 << "15:00—17:00" << QStringList{none, "Чжун-чун (MC.9)",     "Цзу-цяо-инь (VB.44)", none, "Цянь-гу (IG.2)",
                                           none, "Сянь-гу (E.43) + ..."};
  QTest::newRow("cell 63: Чжи-гоу next") << 63 << "5:00—7:00"
                                         << QStringList{
                                                none, "Чжи-гоу (TR.6)",    "Инь-бай (RP.1)", none, "Юй-цзи (P.10)",
                                                none, "Тай-си (R.3) + ..."};
  QTest::newRow("cell 108") << 108 << "23:00—1:00"
                            << QStringList{"Гуань-чун (TR.1)", none, none, none, none, none, none};
  QTest::newRow("cell 109") << 109 << "1:00—3:00" << QStringList(7, none);
  QTest::newRow("cell 110") << 110 << "3:00—5:00" << QStringList(7, none);
  QTest::newRow("cell 111") << 111 << "5:00—7:00" << QStringList(7, none);
  QTest::newRow("cell 112") << 112 << "7:00—9:00" << QStringList(7, none);
  QTest::newRow("cell 113") << 113 << "9:00—11:00" << QStringList{none, none, none, none, none, none, "Юн-цюань (R.1)"};
  QTest::newRow("cell 120 runs on with cells 1 to 7")
      << 120 << "23:00—1:00"
      << QStringList{none, "Син-цзянь (F.2)", none, "Шэнь-мэнь (C.7) + ...", none, "Шан-цю (RP.5)", none};
}

void TestZiwuTable::outlook() {
  QFETCH(int, cell);
  QFETCH(QString, firstTime);
  QFETCH(QStringList, texts);
  const auto entries = ZiwuNextOpenings(cell);
  QStringList got;
  for (const NextOpening& entry : entries) {
    got << QString::fromStdString(entry.text);
    QCOMPARE(entry.noPoint, entry.text == "открытых точек нет");
  }
  QCOMPARE(got, texts);
  QCOMPARE(Utf8(entries[0].time), firstTime);
  // The time labels run on one double-hour at a time.
  for (int k = 1; k < 7; ++k)
    QCOMPARE(Utf8(entries[static_cast<std::size_t>(k)].time),
             Utf8(DoubleHourLabel(BranchAfter(ZiwuCellAt(cell).hourBranch, k + 1))));
}

QTEST_GUILESS_MAIN(TestZiwuTable)
#include "test_ziwu_table.moc"
