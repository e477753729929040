#include <QTest>

#include "tortoise/tortoise_method.h"

using namespace korvel;

Q_DECLARE_METATYPE(DoubleHourSigns)
Q_DECLARE_METATYPE(TortoiseFive)

namespace {
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

class TestTortoiseMethod : public QObject {
  Q_OBJECT

 private slots:
  void openPoint_data();
  void openPoint();
  void followingDoubleHours();
  void evenBranchDaysOpenOnlyTheFirstSix();
  void remainderFive_data();
  void remainderFive();
  void fiveNames();
};

void TestTortoiseMethod::openPoint_data() {
  QTest::addColumn<DoubleHourSigns>("signs");
  QTest::addColumn<int>("remainder");
  QTest::addColumn<QString>("point");
  QTest::addColumn<QString>("trigram");
  QTest::addColumn<QString>("vessel");
  QTest::addColumn<int>("descriptionId");

  QTest::newRow("day 1/1, hour 1/1: 35 mod 9 = 8") << DoubleHourSigns{1, 1, 1, 1} << 8 << "Нэй-гуань (MC.6)"
                                                   << "T_GEN"
                                                   << "Инь-вэй-май" << 108;
  QTest::newRow("day 1/1, hour 5/5: 27 mod 9 = 0 opens 9") << DoubleHourSigns{1, 1, 5, 5} << 0 << "Ле-цюэ (P.7)"
                                                           << "T_LI"
                                                           << "Жэнь-май" << 109;
  QTest::newRow("day 2/2, hour 8/6: 30 mod 6 = 0 opens 6") << DoubleHourSigns{2, 2, 8, 6} << 0 << "Гун-сунь (RP.4)"
                                                           << "T_QIAN"
                                                           << "Чун-май" << 106;
  QTest::newRow("day 10/12, hour 8/10: 27 mod 6 = 3") << DoubleHourSigns{10, 12, 8, 10} << 3 << "Вай-гуань (TR.5)"
                                                      << "T_ZHEN"
                                                      << "Ян-вэй-май" << 103;
  QTest::newRow("remainder 5 opens the point of 2: day 10/12, hour 10/12")
      << DoubleHourSigns{10, 12, 10, 12} << 5 << "Чжао-хай (R.6)"
      << "T_KUN"
      << "Инь-цяо-май" << 102;
  QTest::newRow("remainder 1: day 10/12, hour 9/11") << DoubleHourSigns{10, 12, 9, 11} << 1 << "Шэнь-май (V.62)"
                                                     << "T_KAN"
                                                     << "Ян-цяо-май" << 101;
}

void TestTortoiseMethod::openPoint() {
  QFETCH(DoubleHourSigns, signs);
  QFETCH(int, remainder);
  QFETCH(QString, point);
  QFETCH(QString, trigram);
  QFETCH(QString, vessel);
  QFETCH(int, descriptionId);
  QCOMPARE(TortoiseRemainder(signs), remainder);
  const ConfluentPoint& open = OpenConfluentPoint(remainder, signs.dayBranch);
  QCOMPARE(Text(open.label), point);
  QCOMPARE(Text(open.trigram), trigram);
  QCOMPARE(Text(VesselOf(open.key)), vessel);
  QCOMPARE(open.descriptionId, descriptionId);
  // The pictures follow the catalogue's rule, "B_"/"W_" and the key in capitals.
  QCOMPARE(Text(open.figure), "B_" + Text(open.key).toUpper());
  QCOMPARE(Text(open.characters), "W_" + Text(open.key).toUpper());
}

// Day 10/12, double-hour 8/10: the run passes into day 1/1 at k = 3.
void TestTortoiseMethod::followingDoubleHours() {
  const DoubleHourSigns now{10, 12, 8, 10};
  const struct {
    DoubleHourSigns signs;
    int remainder;
    const char* point;
  } expected[] = {
      {{10, 12, 9, 11}, 1, "Шэнь-май (V.62)"},  {{10, 12, 10, 12}, 5, "Чжао-хай (R.6)"},
      {{1, 1, 1, 1}, 8, "Нэй-гуань (MC.6)"},    {{1, 1, 2, 2}, 6, "Гун-сунь (RP.4)"},
      {{1, 1, 3, 3}, 4, "Цзу-линь-ци (VB.41)"}, {{1, 1, 4, 4}, 2, "Чжао-хай (R.6)"},
      {{1, 1, 5, 5}, 0, "Ле-цюэ (P.7)"},
  };
  for (int k = 1; k <= 7; ++k) {
    const auto& row = expected[k - 1];
    const DoubleHourSigns shifted = SignsAfter(now, k);
    QVERIFY2(shifted == row.signs, qPrintable(QStringLiteral("k = %1").arg(k)));
    QCOMPARE(TortoiseRemainder(shifted), row.remainder);
    QCOMPARE(Text(OpenConfluentPoint(row.remainder, shifted.dayBranch).label), QString::fromUtf8(row.point));
  }
}

void TestTortoiseMethod::evenBranchDaysOpenOnlyTheFirstSix() {
  for (Stem dayStem = 1; dayStem <= 10; ++dayStem)
    for (Branch dayBranch = 1; dayBranch <= 12; ++dayBranch)
      for (Stem hourStem = 1; hourStem <= 10; ++hourStem)
        for (Branch hourBranch = 1; hourBranch <= 12; ++hourBranch) {
          const DoubleHourSigns signs{dayStem, dayBranch, hourStem, hourBranch};
          const int number = OpenConfluentPoint(TortoiseRemainder(signs), dayBranch).number;
          QVERIFY(number >= 1 && number <= (dayBranch % 2 == 0 ? 6 : 9));
        }
}

// Only remainder 5 on a yin day reads differently: Нэй-гуань of Гэнь under the yin-yang
// reading, still numbered 5.
void TestTortoiseMethod::remainderFive_data() {
  QTest::addColumn<DoubleHourSigns>("signs");
  QTest::addColumn<TortoiseFive>("five");
  QTest::addColumn<QString>("point");
  QTest::addColumn<QString>("trigram");
  QTest::addColumn<int>("descriptionId");
  const DoubleHourSigns yinDay{10, 12, 10, 12}, yangDay{1, 1, 8, 8};
  QTest::newRow("yin day 10/12, zhaohai") << yinDay << TortoiseFive::ZhaoHai << "Чжао-хай (R.6)"
                                          << "T_KUN" << 102;
  QTest::newRow("yin day 10/12, yinyang") << yinDay << TortoiseFive::YinYang << "Нэй-гуань (MC.6)"
                                          << "T_GEN" << 108;
  QTest::newRow("yang day 1/1, zhaohai") << yangDay << TortoiseFive::ZhaoHai << "Чжао-хай (R.6)"
                                         << "T_KUN" << 102;
  QTest::newRow("yang day 1/1, yinyang") << yangDay << TortoiseFive::YinYang << "Чжао-хай (R.6)"
                                         << "T_KUN" << 102;
}

void TestTortoiseMethod::remainderFive() {
  QFETCH(DoubleHourSigns, signs);
  QFETCH(TortoiseFive, five);
  QFETCH(QString, point);
  QFETCH(QString, trigram);
  QFETCH(int, descriptionId);
  QCOMPARE(TortoiseRemainder(signs), 5);
  const ConfluentPoint& open = OpenConfluentPoint(5, signs.dayBranch, five);
  QCOMPARE(open.number, 5);
  QCOMPARE(Text(open.label), point);
  QCOMPARE(Text(open.trigram), trigram);
  QCOMPARE(open.descriptionId, descriptionId);
  QCOMPARE(Text(open.figure), "B_" + Text(open.key).toUpper());
  // The outlook reads it the same way: the double-hour before, one step on.
  const DoubleHourSigns before{signs.dayStem, signs.dayBranch, (signs.hourStem + 8) % 10 + 1, signs.hourBranch - 1};
  QCOMPARE(Text(ConfluentPointAfter(before, 1, five).label), point);
  // The other remainders are the same under both readings.
  for (int remainder = 0; remainder < 9; ++remainder)
    if (remainder != 5)
      QCOMPARE(&OpenConfluentPoint(remainder, signs.dayBranch, five), &OpenConfluentPoint(remainder, signs.dayBranch));
}

void TestTortoiseMethod::fiveNames() {
  QCOMPARE(TortoiseFiveNamed("zhaohai"), std::optional(TortoiseFive::ZhaoHai));
  QCOMPARE(TortoiseFiveNamed("yinyang"), std::optional(TortoiseFive::YinYang));
  QCOMPARE(TortoiseFiveNamed("yin-yang"), std::nullopt);
}

QTEST_GUILESS_MAIN(TestTortoiseMethod)
#include "test_tortoise_method.moc"
