#include <QJsonDocument>
#include <QTest>
#include <bit>

#include "calendar/moment.h"
#include "catalogue/point_catalogue.h"
#include "nazi/nazi_hours.h"
#include "nazi/nazi_json.h"
#include "nazi/nazi_method.h"
#include "support/english_edition.h"
#include "support/marking_translator.h"
#include "text/utf8.h"

using namespace korvel;

namespace {

QString NameOf(const char* key) { return Utf8(PointName(*FindPoint(key))); }

}  // namespace

class TestNaziMethod : public QObject {
  Q_OBJECT

 private slots:
  void wholeTable_data();
  void wholeTable();
  void textbookRows();
  void pointsWithTwoRoles_data();
  void pointsWithTwoRoles();
  void roleTexts();
  void motherPointNamesItsChannel_data();
  void motherPointNamesItsChannel();
  void outlook_data();
  void outlook();
  void englishRoles();
  void jsonInRussianWithTheTranslationsInstalled();
};

// The channel of each double-hour, in the order of the flow from the lungs at 寅.
void TestNaziMethod::wholeTable_data() {
  QTest::addColumn<int>("branch");
  QTest::addColumn<QString>("channel");
  const struct {
    const char* name;
    int branch;
    const char* channel;
  } rows[] = {
      {"子 23:00—1:00: gall bladder", 1, "канала желчного пузыря"},
      {"丑 1:00—3:00: liver", 2, "канала печени"},
      {"寅 3:00—5:00: lungs", 3, "канала легких"},
      {"卯 5:00—7:00: large intestine", 4, "канала толстого кишечника"},
      {"辰 7:00—9:00: stomach", 5, "канала желудка"},
      {"巳 9:00—11:00: spleen", 6, "канала селезенки"},
      {"午 11:00—13:00: heart", 7, "канала сердца"},
      {"未 13:00—15:00: small intestine", 8, "канала тонкого кишечника"},
      {"申 15:00—17:00: bladder", 9, "канала мочевого пузыря"},
      {"酉 17:00—19:00: kidneys", 10, "канала почек"},
      {"戌 19:00—21:00: pericardium", 11, "канала перикарда"},
      {"亥 21:00—23:00: Сань-цзяо", 12, "канала Сань-цзяо"},
  };
  for (const auto& row : rows) QTest::newRow(row.name) << row.branch << QString::fromUtf8(row.channel);
}

// The points of each double-hour, as the table's row gives them (nazi_method.cpp checks
// the rows against the channels' elements when it compiles): the child point reduced
// now, the own and source points now, and the mother point in the next double-hour.
void TestNaziMethod::wholeTable() {
  QFETCH(int, branch);
  QFETCH(QString, channel);
  const nazi::NaziHour& row = nazi::kNaziHours[static_cast<std::size_t>(branch - 1)];
  const NaziOpening now = NaziOpeningAt(branch);
  QCOMPARE(now.hourBranch, branch);
  QCOMPARE(now.channelCode, row.channelCode);
  QCOMPARE(Utf8(now.channel), channel);
  QCOMPARE(now.withRole(NaziRole::Reduce).key, row.reduce);
  QCOMPARE(now.withRole(NaziRole::Own).key, row.own);
  QCOMPARE(now.withRole(NaziRole::Source).key, row.source);
  // The mother point waits for the next double-hour, which names this channel as the one before.
  const NaziOpening next = NaziOpeningAt(BranchAfter(branch, 1));
  QCOMPARE(next.withRole(NaziRole::Reinforce).key, row.reinforce);
  QCOMPARE(Utf8(next.previousChannel), channel);
  QCOMPARE(Utf8(next.withRole(NaziRole::Reinforce).channel), channel);
  // Every point shown has its card, named as the catalogue names it, on the channel it lies on.
  for (int i = 0; i < now.pointCount; ++i) {
    const NaziPoint& point = now.points[static_cast<std::size_t>(i)];
    const CataloguePoint* card = FindPoint(point.key);
    QVERIFY2(card != nullptr, point.key.data());
    QCOMPARE(Utf8(point.displayName), Utf8(PointName(*card)));
    QVERIFY(point.roles != 0);
    QCOMPARE(Utf8(point.channel), point.has(NaziRole::Reinforce) ? Utf8(now.previousChannel) : channel);
  }
}

// Three rows as the textbooks print them, beside the rule the table is checked by: the
// lungs reduce Чи-цзэ and reinforce Тай-юань, the stomach Ли-дуй and Цзе-си, the heart
// Шэнь-мэнь and Шао-чун.
void TestNaziMethod::textbookRows() {
  const struct {
    int branch;
    const char* reduce;
    const char* reinforce;
  } rows[] = {{3, "Chize", "Taiyuan"}, {5, "Lidui", "Jiexi"}, {7, "Shenmen", "Shaochong"}};
  for (const auto& row : rows) {
    QCOMPARE(Utf8(NaziOpeningAt(row.branch).withRole(NaziRole::Reduce).key), row.reduce);
    QCOMPARE(Utf8(NaziOpeningAt(BranchAfter(row.branch, 1)).withRole(NaziRole::Reinforce).key), row.reinforce);
  }
}

// A point that serves two roles in its double-hour comes once, with both.
void TestNaziMethod::pointsWithTwoRoles_data() {
  QTest::addColumn<int>("branch");
  QTest::addColumn<QStringList>("points");
  QTest::addColumn<QString>("twoRoles");
  QTest::newRow("巳: Тай-бай own and source")
      << 6 << QStringList{NameOf("Shangqiu"), NameOf("Taibai"), NameOf("Jiexi")} << NameOf("Taibai");
  QTest::newRow("午: Шэнь-мэнь child and source")
      << 7 << QStringList{NameOf("Shenmen"), NameOf("Shaofu"), NameOf("Dadu")} << NameOf("Shenmen");
  QTest::newRow("戌: Да-лин child and source")
      << 11 << QStringList{NameOf("Daling"), NameOf("Laogong"), NameOf("Fuliu")} << NameOf("Daling");
  QTest::newRow("寅: four points, Тай-юань the source now and the mother at 卯")
      << 3 << QStringList{NameOf("Chize"), NameOf("Jingqu"), NameOf("Taiyuan"), NameOf("Ququan")} << QString();
  QTest::newRow("子: the mother point of Сань-цзяо, whose double-hour ends the day before")
      << 1 << QStringList{NameOf("Yangfu"), NameOf("Zulinqi"), NameOf("Qiuxu"), NameOf("Zhongzhu")} << QString();
}

void TestNaziMethod::pointsWithTwoRoles() {
  QFETCH(int, branch);
  QFETCH(QStringList, points);
  QFETCH(QString, twoRoles);
  const NaziOpening opening = NaziOpeningAt(branch);
  QStringList names;
  for (int i = 0; i < opening.pointCount; ++i) {
    const NaziPoint& point = opening.points[static_cast<std::size_t>(i)];
    names << Utf8(point.displayName);
    const int roles = std::popcount(point.roles);
    QCOMPARE(roles, Utf8(point.displayName) == twoRoles ? 2 : 1);
  }
  QCOMPARE(names, points);
}

void TestNaziMethod::roleTexts() {
  QCOMPARE(Utf8(NaziRoleName(NaziRole::Reduce)), "точка-сын");
  QCOMPARE(Utf8(NaziRoleName(NaziRole::Reinforce)), "точка-мать");
  QCOMPARE(Utf8(NaziRoleName(NaziRole::Own)), "собственная точка");
  QCOMPARE(Utf8(NaziRoleName(NaziRole::Source)), "точка-юань");
  QCOMPARE(Utf8(NaziRoleUse(NaziRole::Reinforce)), "тонизация канала прошедшего периода при недостаточности");
}

// In every double-hour the mother point shown is the channel before's, and its caption
// and the planner's text say so, the text also why it is used now, so that it cannot be
// taken for the present channel's; the other points are the present channel's and their
// texts name no channel.
void TestNaziMethod::motherPointNamesItsChannel_data() {
  QTest::addColumn<int>("branch");
  QTest::addColumn<QString>("point");
  QTest::addColumn<QString>("channel");
  const struct {
    const char* name;
    int branch;
    const char* point;
    const char* channel;
  } rows[] = {
      {"子 23:00—1:00: Сань-цзяо's, in the gall bladder's hour", 1, "Zhongzhu", "канала Сань-цзяо"},
      {"丑 1:00—3:00: the gall bladder's, in the liver's hour", 2, "Xiaxi", "канала желчного пузыря"},
      {"寅 3:00—5:00: the liver's, in the lungs' hour", 3, "Ququan", "канала печени"},
      {"卯 5:00—7:00: the lungs' Тай-юань, in the large intestine's hour", 4, "Taiyuan", "канала легких"},
      {"辰 7:00—9:00: the large intestine's, in the stomach's hour", 5, "Quchi", "канала толстого кишечника"},
      {"巳 9:00—11:00: the stomach's Цзе-си, in the spleen's hour", 6, "Jiexi", "канала желудка"},
      {"午 11:00—13:00: the spleen's, in the heart's hour", 7, "Dadu", "канала селезенки"},
      {"未 13:00—15:00: the heart's, in the small intestine's hour", 8, "Shaochong", "канала сердца"},
      {"申 15:00—17:00: the small intestine's, in the bladder's hour", 9, "Houxi", "канала тонкого кишечника"},
      {"酉 17:00—19:00: the bladder's, in the kidneys' hour", 10, "Zhiyin", "канала мочевого пузыря"},
      {"戌 19:00—21:00: the kidneys', in the pericardium's hour", 11, "Fuliu", "канала почек"},
      {"亥 21:00—23:00: the pericardium's, in Сань-цзяо's hour", 12, "Zhongchong", "канала перикарда"},
  };
  for (const auto& row : rows)
    QTest::newRow(row.name) << row.branch << NameOf(row.point) << QString::fromUtf8(row.channel);
}

void TestNaziMethod::motherPointNamesItsChannel() {
  QFETCH(int, branch);
  QFETCH(QString, point);
  QFETCH(QString, channel);
  const NaziOpening opening = NaziOpeningAt(branch);
  const NaziPoint& mother = opening.withRole(NaziRole::Reinforce);
  QCOMPARE(Utf8(mother.displayName), point);
  QCOMPARE(QString::fromStdString(NaziRolesCaption(mother)), "точка-мать " + channel + " (тонизация):");
  QCOMPARE(QString::fromStdString(NaziRolesText(mother.roles, mother.key)),
           "точка-мать " + channel + " (тонизация при недостаточности; канал прошедшего периода)");
  for (int i = 0; i < opening.pointCount; ++i) {
    const NaziPoint& other = opening.points[static_cast<std::size_t>(i)];
    if (&other == &mother) continue;
    QVERIFY(!QString::fromStdString(NaziRolesCaption(other)).contains(QStringLiteral("канала")));
    QVERIFY(!QString::fromStdString(NaziRolesText(other.roles, other.key)).contains(QStringLiteral("канала")));
  }
}

void TestNaziMethod::outlook_data() {
  QTest::addColumn<int>("branch");
  QTest::addColumn<QStringList>("times");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("from 子") << 1 << QStringList{"1:00—3:00",  "3:00—5:00",   "5:00—7:00",  "7:00—9:00",
                                               "9:00—11:00", "11:00—13:00", "13:00—15:00"}
                           << QStringList{"печень (F)",     "легкие (P)", "толстый кишечник (GI)", "желудок (E)",
                                          "селезенка (RP)", "сердце (C)", "тонкий кишечник (IG)"};
  QTest::newRow("from 酉, on into the next day")
      << 10
      << QStringList{"19:00—21:00", "21:00—23:00", "23:00—1:00", "1:00—3:00", "3:00—5:00", "5:00—7:00", "7:00—9:00"}
      << QStringList{"перикард (MC)", "Сань-цзяо (TR)",        "желчный пузырь (VB)", "печень (F)",
                     "легкие (P)",    "толстый кишечник (GI)", "желудок (E)"};
}

void TestNaziMethod::outlook() {
  QFETCH(int, branch);
  QFETCH(QStringList, times);
  QFETCH(QStringList, texts);
  QStringList gotTimes, gotTexts;
  for (const OutlookRow& entry : NaziOutlook(branch)) {
    gotTimes << Utf8(entry.time);
    gotTexts << QString::fromStdString(entry.point);
    QCOMPARE(entry.mark, OutlookMark::Open);
  }
  QCOMPARE(gotTimes, times);
  QCOMPARE(gotTexts, texts);
}

// In the English edition each role is one text of the translation, the mother point's
// with its channel inside where English wants it.
void TestNaziMethod::englishRoles() {
  const testing::EnglishEdition english;
  const NaziOpening chou = NaziOpeningAt(2);
  const NaziPoint& mother = chou.withRole(NaziRole::Reinforce);
  QCOMPARE(QString::fromStdString(NaziRolesCaption(mother)),
           QStringLiteral("mother point of the Gallbladder channel (tonification):"));
  QCOMPARE(
      QString::fromStdString(NaziRolesText(mother.roles, mother.key)),
      QStringLiteral(
          "mother point of the Gallbladder channel (tonification in deficiency; the channel of the period just past)"));
  QCOMPARE(QString::fromStdString(NaziRolesCaption(chou.withRole(NaziRole::Reduce))),
           QStringLiteral("child point (sedation):"));
  const NaziOpening spleenHour = NaziOpeningAt(6);
  const NaziPoint& spleen = spleenHour.withRole(NaziRole::Own);
  QCOMPARE(QString::fromStdString(NaziRolesText(spleen.roles, spleen.key)),
           QStringLiteral("own point, yuan-source point"));
}

// --json is made in the Russian edition, also where the English translations are
// installed: none of its texts goes through them.
void TestNaziMethod::jsonInRussianWithTheTranslationsInstalled() {
  // The double-hour of branch b begins at 2(b − 1) o'clock, the first at 23:00.
  const auto hourOf = [](Branch b) { return Moment{2001, 1, 1, b == 1 ? 0 : 2 * (b - 1), 30, 0}; };
  QList<QByteArray> russian;
  for (const BranchRow& branch : kBranches) russian << QJsonDocument(NaziJson(hourOf(branch.branch))).toJson();
  const testing::EnglishEdition english;
  const testing::MarkingTranslator marking;
  ChooseEdition(Edition::Russian);
  for (const BranchRow& branch : kBranches)
    QCOMPARE(QJsonDocument(NaziJson(hourOf(branch.branch))).toJson(), russian[branch.branch - 1]);
}

QTEST_GUILESS_MAIN(TestNaziMethod)
#include "test_nazi_method.moc"
