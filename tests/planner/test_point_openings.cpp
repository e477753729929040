// The planner's reverse look-up against the methods' forward functions, hour by hour.
#include <QTest>
#include <map>
#include <set>
#include <tuple>

#include "app/method_registry.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_clock.h"
#include "calendar/moment.h"
#include "catalogue/confluent_vessels.h"
#include "feiteng/feiteng_method.h"
#include "nazi/nazi_method.h"
#include "planner/opening_rows.h"
#include "planner/point_openings.h"
#include "tortoise/tortoise_method.h"
#include "tortoise/tortoise_reading.h"
#include "ziwu/ziwu_reading.h"
#include "ziwu/ziwu_table.h"

using namespace korvel;

namespace {

constexpr std::int64_t kHour = 60 * 60;

// What one method does with the point at a moment, by the forward functions alone:
// nothing, or its kind of opening and the point it goes with.
struct Forward {
  OpeningKind kind;
  std::string_view with;
  unsigned roles;
  friend bool operator==(const Forward&, const Forward&) = default;
};

// By the method's name in the registry.
std::optional<Forward> ForwardAt(std::string_view method, std::string_view key, const Moment& m, ZiwuFill fill,
                                 TortoiseFive five) {
  if (method == "ziwu") {
    const ZiwuCell& cell = ZiwuCellAt(ZiwuCellNumber(DayStem(m), HourBranch(m)), fill);
    if (cell.hasPoint() && cell.point == key) return Forward{OpeningKind::Open, {}, 0};
    for (int i = 0; i < cell.passingCount(); ++i)
      if (cell.passingKeys[static_cast<std::size_t>(i)] == key) return Forward{OpeningKind::Passing, cell.point, 0};
    return std::nullopt;
  }
  if (method == "linggui") {
    const DoubleHourSigns signs = SignsOf(m);
    const ConfluentPoint& open = OpenConfluentPoint(TortoiseRemainder(signs), signs.dayBranch, five);
    const std::string_view partner = PairedConfluentPoint(open.key);
    if (open.key == key) return Forward{OpeningKind::Open, partner, 0};
    if (partner == key) return Forward{OpeningKind::Pair, open.key, 0};
    return std::nullopt;
  }
  if (method == "nazi") {
    const NaziOpening hour = NaziOpeningAt(HourBranch(m));
    unsigned roles = 0;
    for (const NaziRole role : {NaziRole::Reduce, NaziRole::Reinforce, NaziRole::Own, NaziRole::Source})
      if (hour.withRole(role).key == key) roles |= 1u << static_cast<unsigned>(role);
    if (roles == 0) return std::nullopt;
    return Forward{OpeningKind::Roles, {}, roles};
  }
  if (method == "feiteng") {
    const FeitengOpening open = FeitengOpeningAt(HourStem(m));
    if (open.key == key) return Forward{OpeningKind::Open, open.partnerKey, 0};
    if (open.partnerKey == key) return Forward{OpeningKind::Pair, open.key, 0};
    return std::nullopt;
  }
  qFatal("no forward function for the method %s", method.data());
}

// The date a clock hour is listed under: the hour 0:00—1:00 belongs to the double-hour
// that began at 23:00 the day before.
Moment ListingDate(const Moment& m) { return m.hour == 0 ? FromWallSeconds(ToWallSeconds(m) - kHour) : m; }

}  // namespace

class TestPointOpenings : public QObject {
  Q_OBJECT

 private slots:
  void equalsForwardComputation_data();
  void equalsForwardComputation();
  void fromElevenTheNextDaysSigns();
  void periodIsCut_data();
  void periodIsCut();
  void methodsChosen();
  void pairedPoints();
  void prescription();
  void roleTexts_data();
  void roleTexts();
};

// Periods across the years, under every reading; each covers its days hour by hour.
void TestPointOpenings::equalsForwardComputation_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("days");
  QTest::addColumn<int>("fill");
  QTest::addColumn<int>("five");
  const auto none = static_cast<int>(ZiwuFill::None);
  const auto partner = static_cast<int>(ZiwuFill::Partner);
  const auto full = static_cast<int>(ZiwuFill::Full);
  const auto song = static_cast<int>(TortoiseFive::ZhaoHai);
  const auto yinyang = static_cast<int>(TortoiseFive::YinYang);
  QTest::newRow("first days of 1901") << 1901 << 1 << 1 << 60 << none << song;
  QTest::newRow("1917, autumn, full fill") << 1917 << 10 << 20 << 60 << full << yinyang;
  QTest::newRow("1944, leap February") << 1944 << 2 << 10 << 30 << partner << song;
  QTest::newRow("1969, new year across") << 1969 << 12 << 15 << 40 << none << yinyang;
  QTest::newRow("2000, leap day of a century year") << 2000 << 2 << 20 << 20 << full << song;
  QTest::newRow("2004-03-01, ten days") << 2004 << 3 << 1 << 10 << none << song;
  QTest::newRow("2038, past the 32-bit seconds") << 2038 << 1 << 1 << 60 << partner << yinyang;
  QTest::newRow("2071, summer") << 2071 << 6 << 30 << 60 << none << song;
  QTest::newRow("2099, cut at its last day") << 2099 << 11 << 20 << 60 << full << yinyang;
}

// Every opening found is what the forward functions give at each hour of its double-hour,
// and every hour at which they open the point has its opening.
void TestPointOpenings::equalsForwardComputation() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(int, days);
  QFETCH(int, fill);
  QFETCH(int, five);
  for (const CataloguePoint& point : kPointCatalogue) {
    PlannerQuery query{
        .keys = {point.key}, .year = year, .month = month, .day = day, .days = days, .methods = AllPlannerMethods()};
    ChooseZiwuFill(query.readings, static_cast<ZiwuFill>(fill));
    ChooseTortoiseFive(query.readings, static_cast<TortoiseFive>(five));
    using Listing = std::tuple<int, int, int, Branch, const PlannerMethodRow*>;
    std::map<Listing, Forward> found;
    for (const PointOpening& o : OpeningsOf(query)) {
      const bool added =
          found.emplace(Listing{o.year, o.month, o.day, o.branch, o.method}, Forward{o.kind, o.with, o.roles}).second;
      QVERIFY2(added, "one opening a method and double-hour");
    }
    const PlannerPeriod period = PeriodOf(query);
    std::set<Listing> seen;
    // From 1:00 of the first day to 1:00 after the last: the hours of the listed double-hours.
    const std::int64_t first = period.first * 24 * kHour + kHour;
    const std::int64_t end = (period.last + 1) * 24 * kHour + kHour;
    for (std::int64_t at = first; at < end; at += kHour) {
      const Moment m = FromWallSeconds(at + 30 * 60);
      const Moment listed = ListingDate(m);
      for (const PlannerMethodRow& method : PlannerMethodRows()) {
        const Listing listing{listed.year, listed.month, listed.day, HourBranch(m), &method};
        const auto forward =
            ForwardAt(method.name, point.key, m, ZiwuFillIn(query.readings), TortoiseFiveIn(query.readings));
        const auto it = found.find(listing);
        const QByteArray where = QByteArray(point.key.data(), static_cast<qsizetype>(point.key.size())) + " " +
                                 QByteArray::number(m.year) + "-" + QByteArray::number(m.month) + "-" +
                                 QByteArray::number(m.day) + " " + QByteArray::number(m.hour) + ":30 " +
                                 QByteArray(method.name.data(), static_cast<qsizetype>(method.name.size()));
        QVERIFY2(forward.has_value() == (it != found.end()), where.constData());
        if (forward) {
          QVERIFY2(*forward == it->second, where.constData());
          seen.insert(listing);
        }
      }
    }
    QCOMPARE(seen.size(), found.size());
  }
}

// Цзу-сань-ли opens in Ziwu cell 85, double-hour 1 of a Синь day: the evening of the
// calendar day before it, where the planner lists it, from 23:00.
void TestPointOpenings::fromElevenTheNextDaysSigns() {
  PlannerQuery query{.keys = {"Zusanli"}, .year = 2004, .month = 3, .day = 1, .methods = {&MethodOf("ziwu").planner}};
  const std::vector<PointOpening> openings = OpeningsOf(query);
  QCOMPARE(openings.size(), std::size_t{1});
  const PointOpening& o = openings.front();
  QCOMPARE(std::tuple(o.year, o.month, o.day, o.branch), std::tuple(2004, 3, 2, 1));
  QCOMPARE(DayStem({2004, 3, 2, 23, 0, 0}), 8);
  QCOMPARE(DayStem({2004, 3, 2, 22, 59, 0}), 7);
  QCOMPARE(DoubleHourStart(2004, 3, 2, 1), (Moment{2004, 3, 2, 23, 0, 0}));
}

void TestPointOpenings::periodIsCut_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("days");
  QTest::addColumn<QString>("period");
  QTest::addColumn<bool>("cutAtLastYear");
  QTest::newRow("ten days") << 2004 << 3 << 1 << 10 << "01.03.2004 — 10.03.2004" << false;
  QTest::newRow("one day") << 2004 << 2 << 29 << 1 << "29.02.2004 — 29.02.2004" << false;
  QTest::newRow("more than sixty days: sixty") << 2004 << 1 << 1 << 100 << "01.01.2004 — 29.02.2004" << false;
  QTest::newRow("no days: one") << 2004 << 1 << 1 << 0 << "01.01.2004 — 01.01.2004" << false;
  QTest::newRow("past the last year: cut") << 2099 << 12 << 20 << 60 << "20.12.2099 — 31.12.2099" << true;
  QTest::newRow("the last day alone: cut") << 2099 << 12 << 31 << 60 << "31.12.2099 — 31.12.2099" << true;
  QTest::newRow("up to the last day: whole") << 2099 << 12 << 22 << 10 << "22.12.2099 — 31.12.2099" << false;
  QTest::newRow("before the first year: none") << 1900 << 12 << 31 << 10 << "" << false;
  QTest::newRow("no such date: none") << 2003 << 2 << 29 << 10 << "" << false;
}

void TestPointOpenings::periodIsCut() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(int, days);
  QFETCH(QString, period);
  QFETCH(bool, cutAtLastYear);
  PlannerQuery query{.keys = {"Zusanli"}, .year = year, .month = month, .day = day, .days = days, .methods = {}};
  QCOMPARE(QString::fromStdString(PeriodText(query)), period);
  QCOMPARE(PeriodOf(query).cutAtLastYear, cutAtLastYear);
  // The Ziwu by the branches opens Цзу-сань-ли every day, so each day has one opening.
  query.methods = {&MethodOf("nazi").planner};
  const PlannerPeriod cut = PeriodOf(query);
  QCOMPARE(static_cast<std::int64_t>(OpeningsOf(query).size()), std::max<std::int64_t>(0, cut.last - cut.first + 1));
}

void TestPointOpenings::methodsChosen() {
  PlannerQuery query{.keys = {"Houxi"}, .year = 2004, .month = 3, .day = 1, .methods = {}};
  QVERIFY(OpeningsOf(query).empty());
  for (const PlannerMethodRow& method : PlannerMethodRows()) {
    query.methods = {&method};
    const std::vector<PointOpening> openings = OpeningsOf(query);
    QVERIFY2(!openings.empty(), method.name.data());
    for (const PointOpening& o : openings) QCOMPARE(o.method, &method);
  }
}

// Several points at once: each point's own openings, all of them, in one run by time,
// and within a double-hour by method and then in the prescription's order.
void TestPointOpenings::prescription() {
  const std::vector<std::string_view> keys{"Zusanli", "Hegu", "NeiGuan"};
  PlannerQuery query{.keys = keys, .year = 2004, .month = 3, .day = 1, .days = 10, .methods = AllPlannerMethods()};
  const std::vector<PointOpening> together = OpeningsOf(query);
  QVERIFY(!together.empty());
  std::size_t alone = 0;
  for (const std::string_view key : keys) {
    query.keys = {key};
    for (const PointOpening& opening : OpeningsOf(query)) {
      QCOMPARE(opening.key, key);
      QVERIFY(std::find(together.begin(), together.end(), opening) != together.end());
      ++alone;
    }
  }
  QCOMPARE(together.size(), alone);
  const auto order = [&](const PointOpening& o) {
    const std::size_t key = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), o.key) - keys.begin());
    return std::tuple(DayNumber(o.year, o.month, o.day), (o.branch + kBranchCount - 2) % kBranchCount,
                      o.method - PlannerMethodRows().data(), key);
  };
  QVERIFY(std::is_sorted(together.begin(), together.end(),
                         [&](const PointOpening& a, const PointOpening& b) { return order(a) < order(b); }));
}

void TestPointOpenings::pairedPoints() {
  const std::array<std::pair<std::string_view, std::string_view>, 4> pairs{
      {{"GongSun", "NeiGuan"}, {"Zulinqi", "WaiGuan"}, {"Houxi", "ShenMai"}, {"LieQue", "ZhaoHai"}}};
  for (const auto& [a, b] : pairs) {
    QCOMPARE(PairedConfluentPoint(a), b);
    QCOMPARE(PairedConfluentPoint(b), a);
  }
  QVERIFY(PairedConfluentPoint("Zusanli").empty());
}

void TestPointOpenings::roleTexts_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("with");
  QTest::addColumn<unsigned>("roles");
  QTest::addColumn<int>("fill");
  QTest::addColumn<QString>("point");
  QTest::addColumn<QString>("text");
  const auto open = static_cast<int>(OpeningKind::Open);
  const auto none = static_cast<int>(ZiwuFill::None);
  const unsigned ownAndSource =
      1u << static_cast<unsigned>(NaziRole::Own) | 1u << static_cast<unsigned>(NaziRole::Source);
  QTest::newRow("open") << open << "" << 0u << none << ""
                        << "открыта";
  QTest::newRow("open by the partner days") << open << "" << 0u << static_cast<int>(ZiwuFill::Partner) << ""
                                            << "открыта (по соединению дней)";
  QTest::newRow("open confluent point") << open << "ShenMai" << 0u << none << ""
                                        << "открыта, в паре с Шэнь-май (V.62)";
  QTest::newRow("passing") << static_cast<int>(OpeningKind::Passing) << "Shenmen" << 0u << none << ""
                           << "проходит с Шэнь-мэнь (C.7)";
  QTest::newRow("pair of the open point") << static_cast<int>(OpeningKind::Pair) << "Houxi" << 0u << none << ""
                                          << "в паре с открытой Хоу-си (IG.3)";
  QTest::newRow("two roles of the branches")
      << static_cast<int>(OpeningKind::Roles) << "" << ownAndSource << none << "Taibai"
      << "собственная точка, точка-юань";
  QTest::newRow("the mother point, named with its channel, the one before")
      << static_cast<int>(OpeningKind::Roles) << "" << (1u << static_cast<unsigned>(NaziRole::Reinforce)) << none
      << "Jiexi"
      << "точка-мать канала желудка (тонизация при недостаточности; канал прошедшего периода)";
}

void TestPointOpenings::roleTexts() {
  QFETCH(int, kind);
  QFETCH(QString, with);
  QFETCH(unsigned, roles);
  QFETCH(int, fill);
  QFETCH(QString, point);
  QFETCH(QString, text);
  const std::string key = with.toStdString();
  const std::string pointKey = point.toStdString();
  PointOpening opening;
  opening.method = &MethodOf("nazi").planner;
  opening.kind = static_cast<OpeningKind>(kind);
  opening.with = key.empty() ? std::string_view{} : FindPoint(key)->key;
  opening.key = pointKey;
  opening.roles = roles;
  opening.filledBy = ZiwuFillOf(static_cast<ZiwuFill>(fill)).note;
  QCOMPARE(QString::fromStdString(RoleText(opening)), text);
}

QTEST_GUILESS_MAIN(TestPointOpenings)
#include "test_point_openings.moc"
