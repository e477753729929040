#include <QTest>

#include "calendar/day_hour_signs.h"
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
  void fillCounts_data();
  void fillCounts();
  void filledCells();
  void classicalAndRuleDiffer();
  void rulePoint_data();
  void rulePoint();
  void filledCellTexts();
  void filledOutlook_data();
  void filledOutlook();
  void fillNames();
};

Q_DECLARE_METATYPE(korvel::ZiwuFill)

namespace {

// The hour stem of a cell: that of its day's first double-hour, then one on for each branch.
Stem HourStemOf(const ZiwuCell& cell) { return (ZiStartStem(cell.dayStem) - 1 + cell.hourBranch - 1) % 10 + 1; }

}  // namespace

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
    QCOMPARE(Utf8(cell.pointText), Utf8(PointName(*point)));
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
      QCOMPARE(Utf8(cell.passing[static_cast<std::size_t>(i)]), Utf8(PointName(*point)));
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
  const Outlook entries = ZiwuOutlook(cell);
  QStringList got;
  for (const OutlookRow& entry : entries) {
    got << QString::fromStdString(entry.point);
    QCOMPARE(entry.mark == OutlookMark::NoPoint, entry.point == "открытых точек нет");
  }
  QCOMPARE(got, texts);
  QCOMPARE(Utf8(entries[0].time), firstTime);
  // The time labels run on one double-hour at a time.
  for (int k = 1; k < 7; ++k)
    QCOMPARE(Utf8(entries[static_cast<std::size_t>(k)].time),
             Utf8(DoubleHourLabel(BranchAfter(ZiwuCellAt(cell).hourBranch, k + 1))));
}

// 60 cells open in the classical table; the combined days open 36 more, the rule the last 24.
void TestZiwuTable::fillCounts_data() {
  QTest::addColumn<ZiwuFill>("fill");
  QTest::addColumn<int>("byPartner");
  QTest::addColumn<int>("byRule");
  QTest::addColumn<int>("closed");
  QTest::newRow("none: the classical table") << ZiwuFill::None << 0 << 0 << 60;
  QTest::newRow("partner: by the combined days") << ZiwuFill::Partner << 36 << 0 << 24;
  QTest::newRow("full: combined days, then 1-4-2-5-3-0") << ZiwuFill::Full << 36 << 24 << 0;
}

// Every open cell of the classical table stays as it is in every mode.
void TestZiwuTable::fillCounts() {
  QFETCH(ZiwuFill, fill);
  QFETCH(int, byPartner);
  QFETCH(int, byRule);
  QFETCH(int, closed);
  int classical = 0, partner = 0, rule = 0, none = 0;
  for (int n = 1; n <= kZiwuCells; ++n) {
    const ZiwuCell& cell = ZiwuCellAt(n, fill);
    const ZiwuCell& plain = ZiwuCellAt(n);
    QCOMPARE(cell.number, n);
    QCOMPARE(Utf8(cell.duty), Utf8(plain.duty));
    if (plain.hasPoint()) {
      QCOMPARE(cell.filledBy, ZiwuFill::None);
      QCOMPARE(Utf8(cell.point), Utf8(plain.point));
      QCOMPARE(cell.passingCount(), plain.passingCount());
    }
    if (!cell.hasPoint()) QCOMPARE(cell.filledBy, ZiwuFill::None);
    classical += plain.hasPoint() ? 1 : 0;
    partner += cell.filledBy == ZiwuFill::Partner ? 1 : 0;
    rule += cell.filledBy == ZiwuFill::Full ? 1 : 0;
    none += cell.hasPoint() ? 0 : 1;
  }
  QCOMPARE(classical, 60);
  QCOMPARE(partner, byPartner);
  QCOMPARE(rule, byRule);
  QCOMPARE(none, closed);
}

// The 60 cells the classical table leaves closed, as the full mode fills them: "P" by
// the combined days, "F" by the rule 1-4-2-5-3-0; empty: open in the classical table.
void TestZiwuTable::filledCells() {
  const char* const grid[10][12] = {
      {"P Yangfu", "", "P Xiaohai", "", "P Zhigou", "", "F Yangxi", "", "F Weizhong", "", "", "P Zhongfeng"},
      {"", "P Shaohai", "", "P Jianshi", "", "F Jingqu", "", "F Taixi", "", "", "P Yanggu", ""},
      {"P Zusanli", "", "P Tianjing", "", "F Kunlun", "", "F Zulinqi", "", "", "P Lingdao", "", "P Yinlingquan"},
      {"", "P Quze", "", "F Rangu", "", "F Taichong", "", "", "P Jiexi", "", "P Quchi", ""},
      {"P Guanchong", "", "F Xiaxi", "", "F Houxi", "", "", "F Shangqiu", "", "F Chize", "", "P Yongquan"},
      {"", "P Xingjian", "", "P Shenmen", "", "", "F Yangxi", "", "F Weizhong", "", "P Zuqiaoyin", ""},
      {"P Qiangu", "", "P Xiangu", "", "", "F Jingqu", "", "F Taixi", "", "P Dadun", "", "P Shaofu"},
      {"", "P Taibai", "", "", "F Kunlun", "", "F Zulinqi", "", "P Shaoze", "", "P Neiting", ""},
      {"P Sanjian", "", "", "F Rangu", "", "F Taichong", "", "P Shaochong", "", "P Dadu", "", "P Taiyuan"},
      {"", "P Fuliu", "F Xiaxi", "P Ququan", "F Houxi", "P Daling", "P Lidui", "F Shangqiu", "P Erjian", "F Chize",
       "P Shugu", ""},
  };
  for (Stem s = 1; s <= 10; ++s)
    for (Branch b = 1; b <= 12; ++b) {
      const int n = ZiwuCellNumber(s, b);
      const QString expected = QString::fromLatin1(grid[s - 1][b - 1]);
      const ZiwuCell& full = ZiwuCellAt(n, ZiwuFill::Full);
      const ZiwuCell& partner = ZiwuCellAt(n, ZiwuFill::Partner);
      const QString row = QStringLiteral("cell %1").arg(n);
      if (expected.isEmpty()) {
        QVERIFY2(ZiwuCellAt(n).hasPoint(), qPrintable(row));
        continue;
      }
      const QString key = expected.mid(2);
      QCOMPARE(Utf8(full.point), key);
      QCOMPARE(full.filledBy, expected[0] == u'P' ? ZiwuFill::Partner : ZiwuFill::Full);
      QCOMPARE(Utf8(partner.point), expected[0] == u'P' ? key : QString());
      // Where the combined days fill a cell, the rule gives the same point.
      if (expected[0] == u'P') QCOMPARE(Utf8(RulePoint(HourStemOf(full), b)), key);
    }
}

// The open cells where the rule gives another point than the classical table; each
// lies 60 cells from an open cell of its combined day that the rule matches.
void TestZiwuTable::classicalAndRuleDiffer() {
  const QMap<int, QPair<QString, QString>> differing{
      {6, {"Shangqiu", "Yinbai"}},    {8, {"Chize", "Yuji"}},           {17, {"Yangxi", "Shangyang"}},
      {19, {"Weizhong", "Zutonggu"}}, {28, {"Jingqu", "Shaoshang"}},    {39, {"Kunlun", "Zhiyin"}},
      {70, {"Taixi", "Zhongchong"}},  {81, {"Zulinqi", "Yemen"}},       {90, {"Rangu", "Yingu"}},
      {92, {"Taichong", "Laogong"}},  {101, {"Xiaxi", "Yanglingquan"}}, {103, {"Houxi", "Zhongzhu"}},
  };
  QMap<int, QPair<QString, QString>> found;
  for (const ZiwuCell& cell : ZiwuTable()) {
    if (!cell.hasPoint()) continue;
    const QString rule = Utf8(RulePoint(HourStemOf(cell), cell.hourBranch));
    if (rule == Utf8(cell.point)) continue;
    found.insert(cell.number, {Utf8(cell.point), rule});
    const ZiwuCell& combined = ZiwuCellAt((cell.number + 59) % kZiwuCells + 1);
    QCOMPARE(Utf8(combined.point), rule);
  }
  QCOMPARE(found, differing);
}

void TestZiwuTable::rulePoint_data() {
  QTest::addColumn<int>("hourStem");
  QTest::addColumn<int>("hourBranch");
  QTest::addColumn<QString>("key");
  QTest::newRow("甲戌: 1, well") << 1 << 11 << "Zuqiaoyin";
  QTest::newRow("甲子: 4, river") << 1 << 1 << "Yangfu";
  QTest::newRow("甲寅: 2, spring") << 1 << 3 << "Xiaxi";
  QTest::newRow("甲辰: 5, sea") << 1 << 5 << "Yanglingquan";
  QTest::newRow("甲午: 3, stream") << 1 << 7 << "Zulinqi";
  QTest::newRow("甲申: 0, Сань-цзяо's Water, mother of Wood") << 1 << 9 << "Yemen";
  QTest::newRow("乙未: 0, pericardium's Fire, child of Wood") << 2 << 8 << "Laogong";
  QTest::newRow("壬子: 0, Сань-цзяо's Metal, mother of Water") << 9 << 1 << "Guanchong";
  QTest::newRow("癸酉: 0, pericardium's Wood, child of Water") << 10 << 10 << "Zhongchong";
  QTest::newRow("癸亥: 1, the well after the day's end") << 10 << 12 << "Yongquan";
  QTest::newRow("己巳: 1, where the classical table has Шан-цю") << 6 << 6 << "Yinbai";
}

void TestZiwuTable::rulePoint() {
  QFETCH(int, hourStem);
  QFETCH(int, hourBranch);
  QFETCH(QString, key);
  QCOMPARE(Utf8(RulePoint(hourStem, hourBranch)), key);
}

// A filled cell shows its point's own kind and channel, with no passing points, under
// the duty channel of its day.
void TestZiwuTable::filledCellTexts() {
  const ZiwuCell& shenmen = ZiwuCellAt(64, ZiwuFill::Partner);  // 己 day, 丁卯, as cell 4 of the 甲 day
  QCOMPARE(Utf8(shenmen.pointText), "Шэнь-мэнь (C.7)");
  QCOMPARE(Utf8(shenmen.fiveShuType), "точка-быстрина");
  QCOMPARE(Utf8(shenmen.channel), "канала сердца");
  QCOMPARE(shenmen.descriptionId, 257);
  QCOMPARE(shenmen.passingCount(), 0);
  QCOMPARE(Utf8(shenmen.duty), "канала желудка");
  const ZiwuCell& yangxi = ZiwuCellAt(7, ZiwuFill::Full);
  QCOMPARE(Utf8(yangxi.pointText), "Ян-си (GI.5)");
  QCOMPARE(Utf8(yangxi.fiveShuType), "точка-река");
  QCOMPARE(Utf8(yangxi.channel), "канала толстого кишечника");
  QCOMPARE(yangxi.filledBy, ZiwuFill::Full);
  QCOMPARE(Utf8(ZiwuCellAt(7, ZiwuFill::Partner).pointText), "");
  QCOMPARE(Utf8(ZiwuCellAt(7).pointText), "");
}

void TestZiwuTable::filledOutlook_data() {
  QTest::addColumn<ZiwuFill>("fill");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QList<int>>("marks");
  const QString none = QStringLiteral("открытых точек нет");
  const int open = static_cast<int>(OutlookMark::Open), filled = static_cast<int>(OutlookMark::Filled),
            closed = static_cast<int>(OutlookMark::NoPoint);
  QTest::newRow("none") << ZiwuFill::None << QStringList{"Гуань-чун (TR.1)", none, none, none, none, none, none}
                        << QList<int>{open, closed, closed, closed, closed, closed, closed};
  QTest::newRow("partner") << ZiwuFill::Partner
                           << QStringList{"Гуань-чун (TR.1)", "Фу-лю (R.7)",  none, "Цюй-цюань (F.8)", none,
                                          "Да-лин (MC.7)",    "Ли-дуй (E.45)"}
                           << QList<int>{open, filled, closed, filled, closed, filled, filled};
  QTest::newRow("full") << ZiwuFill::Full
                        << QStringList{"Гуань-чун (TR.1)", "Фу-лю (R.7)",   "Ся-си (VB.43)", "Цюй-цюань (F.8)",
                                       "Хоу-си (IG.3)",    "Да-лин (MC.7)", "Ли-дуй (E.45)"}
                        << QList<int>{open, filled, filled, filled, filled, filled, filled};
}

// From cell 108 the outlook runs through the 癸 day's closed hours.
void TestZiwuTable::filledOutlook() {
  QFETCH(ZiwuFill, fill);
  QFETCH(QStringList, texts);
  QFETCH(QList<int>, marks);
  QStringList got;
  QList<int> by;
  for (const OutlookRow& entry : ZiwuOutlook(108, fill)) {
    got << QString::fromStdString(entry.point);
    by << static_cast<int>(entry.mark);
  }
  QCOMPARE(got, texts);
  QCOMPARE(by, marks);
}

void TestZiwuTable::fillNames() {
  QCOMPARE(ZiwuFillNamed("none"), std::optional(ZiwuFill::None));
  QCOMPARE(ZiwuFillNamed("partner"), std::optional(ZiwuFill::Partner));
  QCOMPARE(ZiwuFillNamed("full"), std::optional(ZiwuFill::Full));
  QCOMPARE(ZiwuFillNamed("Full"), std::nullopt);
  QCOMPARE(ZiwuFillNamed(""), std::nullopt);
  QCOMPARE(Utf8(ZiwuFillOf(ZiwuFill::Partner).note), "по соединению дней");
  QCOMPARE(Utf8(ZiwuFillOf(ZiwuFill::Full).note), "по правилу 1-4-2-5-3-0");
  QCOMPARE(Utf8(ZiwuFillOf(ZiwuFill::None).note), "");
}

QTEST_GUILESS_MAIN(TestZiwuTable)
#include "test_ziwu_table.moc"
