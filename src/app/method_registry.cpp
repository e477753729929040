#include "app/method_registry.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <algorithm>
#include <array>

#include "app/navigation.h"
#include "app/snapshot.h"
#include "app/window_set.h"
#include "calendar/day_hour_signs.h"
#include "catalogue/confluent_vessels.h"
#include "feiteng/feiteng_json.h"
#include "feiteng/feiteng_method.h"
#include "feiteng/feiteng_reads.h"
#include "feiteng/feiteng_window.h"
#include "nazi/nazi_json.h"
#include "nazi/nazi_method.h"
#include "nazi/nazi_reads.h"
#include "nazi/nazi_window.h"
#include "planner/planner_window.h"
#include "planner/point_openings.h"
#include "reference/eight_vessels_window.h"
#include "reference/five_shu_window.h"
#include "reference/help_window.h"
#include "reference/point_card.h"
#include "text/edition.h"
#include "text/translated.h"
#include "tortoise/tortoise_json.h"
#include "tortoise/tortoise_reading.h"
#include "tortoise/tortoise_reads.h"
#include "tortoise/tortoise_window.h"
#include "widgets/colour_button.h"
#include "ziwu/report_document.h"
#include "ziwu/report_reads.h"
#include "ziwu/report_window.h"
#include "ziwu/ten_day_report.h"
#include "ziwu/ziwu_fill.h"
#include "ziwu/ziwu_json.h"
#include "ziwu/ziwu_reading.h"
#include "ziwu/ziwu_reads.h"
#include "ziwu/ziwu_table.h"
#include "ziwu/ziwu_window.h"

namespace korvel {
namespace {

// A method window of its entry's title, from the context its constructor takes.
template <class Window>
std::unique_ptr<MethodWindow> MakeWindow(const MethodEntry& entry, const MethodWindowContext& context) {
  return std::make_unique<Window>(MethodWindowTitle(entry), context.moment, context.times);
}

// The Ziwu by the stems: the open point of the cell, or a point passing with it.
void ZiwuLookup(const PlannerQuery& query, const DoubleHourSigns& signs, PointOpening opening,
                std::vector<PointOpening>& found) {
  const ZiwuCell& cell = ZiwuCellAt(ZiwuCellNumber(signs.dayStem, signs.hourBranch), ZiwuFillIn(query.readings));
  if (!cell.hasPoint()) return;
  if (cell.point == opening.key) {
    opening.kind = OpeningKind::Open;
    opening.filledBy = ZiwuFillText(ZiwuFillOf(cell.filledBy).note).toStdString();
    found.push_back(opening);
    return;
  }
  if (std::find(cell.passingKeys.begin(), cell.passingKeys.end(), opening.key) == cell.passingKeys.end()) return;
  opening.kind = OpeningKind::Passing;
  opening.with = cell.point;
  found.push_back(opening);
}

// The table of the five shu points replaces the Ziwu window; the report opens beside it
// and follows the window's switch at once.
void ConnectZiwuWindows(Navigation& navigation, MethodWindow* window) {
  auto* ziwu = static_cast<ZiwuWindow*>(window);
  WindowSet& windows = navigation.windows();
  navigation.on(ziwu, &ZiwuWindow::fiveShuTableRequested,
                [&navigation, ziwu] { navigation.showTableInsteadOf(ziwu, navigation.windows().fiveShu); });
  navigation.on(windows.fiveShu, &FiveShuWindow::backRequested,
                [&navigation, ziwu] { navigation.goBackToMethodWindow(navigation.windows().fiveShu, ziwu); });
  auto* report = static_cast<ReportWindow*>(windows.report);
  navigation.on(ziwu, &ZiwuWindow::reportRequested, [report, ziwu] {
    ShowBeside(report, ziwu);
    report->showReport();
  });
  // An open report follows the switch of the closed hours, the window's or the planner's.
  const auto follow = [report] {
    if (report->isVisible()) report->showReport();
  };
  navigation.on(ziwu, &MethodWindow::readingChanged, follow);
  navigation.on(windows.planner, &PlannerWindow::readingsChanged, follow);
  navigation.on(report, &ReportWindow::backRequested, [report, ziwu] {
    report->hide();
    ShowOrRaise(ziwu);
  });
}

// The report, the five shu table with a point's card, the card's point in the planner,
// which «Назад» closes leaving the card, and the table's help; «Назад» of the table closes
// the card and the help with it.
void PhotographZiwuWindows(Camera& camera, WindowSet& windows, MethodWindow* ziwu) {
  camera.click(ziwu, "reportButton");
  camera.take(windows.report, "report.png");
  camera.click(windows.report, "backButton");
  camera.click(ziwu, "fiveShuButton");
  camera.take(windows.fiveShu, "wushu.png");
  camera.click(windows.fiveShu->cellButton(1, 1));
  camera.take(windows.pointCard, "point.png");
  camera.click(windows.pointCard, "whenOpenButton");
  camera.take(windows.planner, "planner.png");
  camera.click(windows.planner, "backButton");
  camera.click(windows.fiveShu, "helpButton");
  camera.take(windows.help, "help.png");
  camera.click(windows.fiveShu, "backButton");
}

// A template must hold each placeholder the report replaces once; its name and the
// placeholders are the report's own.
QStringList ReportTemplateProblems(const QString& fileName, const QString& text) {
  const bool isTemplate = std::any_of(kStems.begin(), kStems.end(), [&](const StemRow& stem) {
    return ReportTemplateName(stem.stem) == fileName || ReportTemplateName(stem.stem, Edition::English) == fileName;
  });
  QStringList problems;
  if (!isTemplate) return problems;
  for (int day = 1; day <= kReportDays; ++day) {
    const qsizetype count = text.count(ReportPlaceholder(day));
    if (count != 1)
      problems << QCoreApplication::translate("korvel::MethodRegistry",
                                              "%1: %2 должен встречаться ровно один раз, а встречается: %3")
                      .arg(fileName, ReportPlaceholder(day))
                      .arg(count);
  }
  return problems;
}

const MethodReport kTenDayReport{
    .makeWindow = [](const Clock& clock, const DoubleHourTimes& times, const MethodReadings& readings)
        -> std::unique_ptr<FixedDialog> { return std::make_unique<ReportWindow>(clock, times, readings); },
    .showAnew = [](FixedDialog* window) { static_cast<ReportWindow*>(window)->showReport(); },
    .save =
        [](const Moment& now, const MethodReadings& readings, const DoubleHourTimes& times, SavedFormat format,
           const QString& file) {
          SaveDocument(*TenDayReport(now, ZiwuFillIn(readings), times), format, file, TenDayReportPeriod(now));
        },
    .reads = ReportWindowReads,
    .templateProblems = ReportTemplateProblems,
};

// A reading's choice as its method's switch shows it.
std::string ChoiceText(const PlannerQuery& query, const MethodReading& reading) {
  return EditionText(reading.context, query.readings.labelOf(reading)).toStdString();
}

std::string ZiwuFillChoice(const PlannerQuery& query) { return ChoiceText(query, kZiwuFillReading); }

std::string TortoiseFiveChoice(const PlannerQuery& query) { return ChoiceText(query, kTortoiseFiveReading); }

// The tortoise: the confluent point its remainder opens, or the other of its pair.
void TortoiseLookup(const PlannerQuery& query, const DoubleHourSigns& signs, PointOpening opening,
                    std::vector<PointOpening>& found) {
  const ConfluentPoint& open =
      OpenConfluentPoint(TortoiseRemainder(signs), signs.dayBranch, TortoiseFiveIn(query.readings));
  AddConfluentOpening(open.key, PairedConfluentPoint(open.key), opening, found);
}

// The eight vessels table replaces the tortoise window.
void ConnectTortoiseWindows(Navigation& navigation, MethodWindow* tortoise) {
  navigation.on(
      static_cast<TortoiseWindow*>(tortoise), &TortoiseWindow::eightVesselsTableRequested,
      [&navigation, tortoise] { navigation.showTableInsteadOf(tortoise, navigation.windows().eightVessels); });
  navigation.on(navigation.windows().eightVessels, &EightVesselsWindow::backRequested, [&navigation, tortoise] {
    navigation.goBackToMethodWindow(navigation.windows().eightVessels, tortoise);
  });
}

void PhotographTortoiseWindows(Camera& camera, WindowSet& windows, MethodWindow* tortoise) {
  camera.click(tortoise, "eightVesselsButton");
  camera.take(windows.eightVessels, "bamai.png");
  camera.click(windows.eightVessels, "backButton");
}

// The Ziwu by the branches: a point of the branch's channel, in the roles it serves.
void NaziLookup(const PlannerQuery&, const DoubleHourSigns& signs, PointOpening opening,
                std::vector<PointOpening>& found) {
  const NaziOpening hour = NaziOpeningAt(signs.hourBranch);
  for (int i = 0; i < hour.pointCount; ++i) {
    const NaziPoint& point = hour.points[static_cast<std::size_t>(i)];
    if (point.key != opening.key) continue;
    opening.kind = OpeningKind::Roles;
    opening.roles = point.roles;
    found.push_back(opening);
    return;
  }
}

// The flying eight methods: the point of the hour stem's trigram, or its partner.
void FeitengLookup(const PlannerQuery&, const DoubleHourSigns& signs, PointOpening opening,
                   std::vector<PointOpening>& found) {
  const FeitengOpening open = FeitengOpeningAt(signs.hourStem);
  AddConfluentOpening(open.key, open.partnerKey, opening, found);
}

// A button names its window as the window's title does, shortened where the title is long;
// «Цзы-У», with its second syllable capital, as the program names the method everywhere
// (docs/naming.md).
const std::array<MethodEntry, 4> kMethods{{
    {.key = "ziwu",
     .button = QT_TRANSLATE_NOOP("korvel::MethodButton", "Цзы-У по «небесным стволам»"),
     .buttonRow = 0,
     .title = QT_TRANSLATE_NOOP("korvel::MethodTitle", "Метод выливания и вливания Цзы-У по «небесным стволам»"),
     .help = {QT_TRANSLATE_NOOP("korvel::HelpTopic", "Метод выливания и вливания Цзы-У по «небесным стволам»"),
              "Ziwu.dat"},
     .reads = ZiwuWindowReads,
     .json = [](const Moment& m, const MethodReadings& readings) { return ZiwuJson(m, ZiwuFillIn(readings)); },
     .planner = {"ziwu",
                 QT_TRANSLATE_NOOP("korvel::PlannerMethod", "Цзы-У"),
                 ZiwuLookup,
                 nullptr,
                 {QT_TRANSLATE_NOOP("korvel::PlannerReading", "Закрытые часы Цзы-У"),
                  QT_TRANSLATE_NOOP("korvel::PlannerReading", "закрытые часы Цзы-У"), ZiwuFillChoice}},
     .makeWindow = [](const MethodEntry& entry, const MethodWindowContext& context) -> std::unique_ptr<MethodWindow> {
       return std::make_unique<ZiwuWindow>(MethodWindowTitle(entry), context.moment, context.times, context.readings);
     },
     .connectOwnWindows = ConnectZiwuWindows,
     .photographOwnWindows = PhotographZiwuWindows,
     .report = &kTenDayReport,
     .reading = &kZiwuFillReading},
    {.key = "tortoise",
     .button = QT_TRANSLATE_NOOP("korvel::MethodButton", "Восемь методов Священной черепахи"),
     .buttonRow = 2,
     .title = QT_TRANSLATE_NOOP("korvel::MethodTitle", "Восемь методов Священной черепахи"),
     .help = {QT_TRANSLATE_NOOP("korvel::HelpTopic", "Восемь методов Священной черепахи"), "Linggui.dat"},
     .reads = TortoiseWindowReads,
     .json = [](const Moment& m, const MethodReadings& readings) { return TortoiseJson(m, TortoiseFiveIn(readings)); },
     .planner = {"linggui",
                 QT_TRANSLATE_NOOP("korvel::PlannerMethod", "Священная черепаха"),
                 TortoiseLookup,
                 nullptr,
                 {QT_TRANSLATE_NOOP("korvel::PlannerReading", "Остаток 5"),
                  QT_TRANSLATE_NOOP("korvel::PlannerReading", "остаток 5"), TortoiseFiveChoice}},
     .makeWindow = [](const MethodEntry& entry, const MethodWindowContext& context) -> std::unique_ptr<MethodWindow> {
       return std::make_unique<TortoiseWindow>(MethodWindowTitle(entry), context.moment, context.times,
                                               context.readings);
     },
     .connectOwnWindows = ConnectTortoiseWindows,
     .photographOwnWindows = PhotographTortoiseWindows,
     .reading = &kTortoiseFiveReading},
    {.key = "nazi",
     .button = QT_TRANSLATE_NOOP("korvel::MethodButton", "Цзы-У по «земным ветвям»"),
     .buttonRow = 1,
     .title = QT_TRANSLATE_NOOP("korvel::MethodTitle", "Метод выливания и вливания Цзы-У по «земным ветвям»"),
     .help = {QT_TRANSLATE_NOOP("korvel::HelpTopic", "Метод выливания и вливания Цзы-У по «земным ветвям»"),
              "Nazi.dat"},
     .reads = NaziWindowReads,
     .json = [](const Moment& m, const MethodReadings&) { return NaziJson(m); },
     .planner = {"nazi", QT_TRANSLATE_NOOP("korvel::PlannerMethod", "Цзы-У по ветвям"), NaziLookup, NaziRolesText},
     .makeWindow = MakeWindow<NaziWindow>},
    {.key = "feiteng",
     .button = QT_TRANSLATE_NOOP("korvel::MethodButton", "Восемь методов Фэй-тэн"),
     .buttonRow = 3,
     .title = QT_TRANSLATE_NOOP("korvel::MethodTitle", "Восемь методов Фэй-тэн"),
     .help = {QT_TRANSLATE_NOOP("korvel::HelpTopic", "Восемь методов Фэй-тэн"), "Feiteng.dat"},
     .reads = FeitengWindowReads,
     .json = [](const Moment& m, const MethodReadings&) { return FeitengJson(m); },
     .planner = {"feiteng", QT_TRANSLATE_NOOP("korvel::PlannerMethod", "Фэй-тэн"), FeitengLookup},
     .makeWindow = MakeWindow<FeitengWindow>},
}};

const std::array<PlannerMethodRow, kMethods.size()> kPlannerRows = [] {
  std::array<PlannerMethodRow, kMethods.size()> rows{};
  for (std::size_t i = 0; i < kMethods.size(); ++i) rows[i] = kMethods[i].planner;
  return rows;
}();

}  // namespace

std::span<const MethodEntry> Methods() { return kMethods; }

// Made at its first use, which may come from another file's start-up.
MethodReadingList Readings() {
  static const std::vector<const MethodReading*> readings = [] {
    std::vector<const MethodReading*> list;
    for (const MethodEntry& method : kMethods)
      if (method.reading) list.push_back(method.reading);
    return list;
  }();
  return readings;
}

SettingsMethods MethodsForSettings() { return {kPlannerRows, Readings()}; }

std::span<const PlannerMethodRow> PlannerMethodRows() { return kPlannerRows; }

PlannerMethods AllPlannerMethods() {
  PlannerMethods methods;
  for (const PlannerMethodRow& row : kPlannerRows) methods.push_back(&row);
  return methods;
}

void ReadAsTheRun(const MethodReadings& readings, PlannerQuery& query) { query.readings = readings; }

PlannerSettings PlannerSettingsOf(MethodReadings& readings, const DoubleHourTimes& times) {
  return {kPlannerRows, Readings(), readings, times};
}

const MethodReport& DaysReport() {
  return *std::find_if(kMethods.begin(), kMethods.end(), [](const MethodEntry& m) {
            return m.report != nullptr;
          })->report;
}

QString MethodButtonText(const MethodEntry& method) {
  return QCoreApplication::translate("korvel::MethodButton", method.button.data());
}

QString MethodWindowTitle(const MethodEntry& method) {
  return QCoreApplication::translate("korvel::MethodTitle", method.title.data());
}

const MethodEntry& MethodOf(std::string_view key) {
  return *std::find_if(kMethods.begin(), kMethods.end(), [key](const MethodEntry& m) { return m.key == key; });
}

}  // namespace korvel
