#include <QTest>

#include "tortoise/tortoise_method.h"

using namespace korvel;

using SignNumber = int (*)(int);

Q_DECLARE_METATYPE(DoubleHourSigns)
Q_DECLARE_METATYPE(TortoiseFive)
Q_DECLARE_METATYPE(SignNumber)

namespace {
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The numbers of the signs as the two songs give them, written down from the songs and
// not from the method's tables: each line names its stems and branches and their number.
// «八法逐日干支歌» numbers the day's signs, «八法临时干支歌» the double-hour's (针灸大全,
// repeated in 针灸大成, vol. 5).
struct SongLine {
  const char* signs;
  int number;
};
// 甲己辰戌丑未十，乙庚申酉九为期，丁壬寅卯八成数，戊癸巳午七相宜，丙辛亥子亦七数
constexpr SongLine kDaySong[] = {
    {"甲己辰戌丑未", 10}, {"乙庚申酉", 9}, {"丁壬寅卯", 8}, {"戊癸巳午", 7}, {"丙辛亥子", 7}};
// 甲己子午九宜用，乙庚丑未八无疑，丙辛寅申七作数，丁壬卯酉六须知，戊癸辰戌各有五，巳亥单加四共齐
constexpr SongLine kHourSong[] = {{"甲己子午", 9}, {"乙庚丑未", 8}, {"丙辛寅申", 7},
                                  {"丁壬卯酉", 6}, {"戊癸辰戌", 5}, {"巳亥", 4}};
const QString kStemSigns = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranchSigns = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

// The number a song gives a sign; 0 when no line names it.
template <std::size_t N>
int SongNumber(const SongLine (&song)[N], QChar sign) {
  for (const SongLine& line : song)
    if (QString::fromUtf8(line.signs).contains(sign)) return line.number;
  return 0;
}

// Rows for every sign of one kind, with the number its song gives it.
template <std::size_t N>
void AddSongRows(const char* kind, SignNumber number, const QString& signs, const SongLine (&song)[N]) {
  for (qsizetype i = 0; i < signs.size(); ++i)
    QTest::addRow("%s %d %s", kind, static_cast<int>(i + 1), qPrintable(QString(signs[i])))
        << number << static_cast<int>(i + 1) << SongNumber(song, signs[i]);
}
}  // namespace

class TestTortoiseMethod : public QObject {
  Q_OBJECT

 private slots:
  void signNumbers_data();
  void signNumbers();
  void openPoint_data();
  void openPoint();
  void followingDoubleHours();
  void evenBranchDaysOpenOnlyTheFirstSix();
  void remainderFive_data();
  void remainderFive();
  void fiveNames();
};

void TestTortoiseMethod::signNumbers_data() {
  QTest::addColumn<SignNumber>("numberOf");
  QTest::addColumn<int>("sign");
  QTest::addColumn<int>("number");
  AddSongRows("day stem", &DayStemNumber, kStemSigns, kDaySong);
  AddSongRows("day branch", &DayBranchNumber, kBranchSigns, kDaySong);
  AddSongRows("hour stem", &HourStemNumber, kStemSigns, kHourSong);
  AddSongRows("hour branch", &HourBranchNumber, kBranchSigns, kHourSong);
}

void TestTortoiseMethod::signNumbers() {
  QFETCH(SignNumber, numberOf);
  QFETCH(int, sign);
  QFETCH(int, number);
  QVERIFY(number > 0);
  QCOMPARE(numberOf(sign), number);
}

// Every point of the nine palaces, with its trigram and vessel as the songs give them:
// 坎一联申脉，照海坤二五，震三属外关，巽四临泣数，乾六是公孙，兑七后溪府，艮八系内关，离九列缺主.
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
  QTest::newRow("day 1/1, hour 4/4: 29 mod 9 = 2") << DoubleHourSigns{1, 1, 4, 4} << 2 << "Чжао-хай (R.6)"
                                                   << "T_KUN"
                                                   << "Инь-цяо-май" << 102;
  QTest::newRow("day 1/1, hour 3/3: 31 mod 9 = 4") << DoubleHourSigns{1, 1, 3, 3} << 4 << "Цзу-линь-ци (VB.41)"
                                                   << "T_XUN"
                                                   << "Дай-май" << 104;
  QTest::newRow("day 1/1, hour 7/7: 34 mod 9 = 7") << DoubleHourSigns{1, 1, 7, 7} << 7 << "Хоу-си (IG.3)"
                                                   << "T_DUI"
                                                   << "Ду-май" << 107;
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
