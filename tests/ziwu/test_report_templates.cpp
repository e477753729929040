#include <QTest>
#include <QTextDocument>

#include "formats/rtf/rich_text_file.h"
#include "text/utf8.h"
#include "ziwu/ten_day_report.h"
#include "ziwu/ziwu_table.h"

using namespace korvel;

namespace {

/// What day `stem`'s part of a template says, in reading order: each double-hour with
/// its open point, the points passing with it, five shu type and channel, or the notice.
QStringList DayTexts(Stem stem) {
  QStringList texts{Utf8(StemName(stem))};
  for (Branch b = 1; b <= kBranchCount; ++b) {
    const ZiwuCell& cell = ZiwuCellAt(ZiwuCellNumber(stem, b));
    texts << Utf8(DoubleHourLabel(b));
    if (!cell.hasPoint()) {
      texts << QStringLiteral("открытых точек нет");
      continue;
    }
    texts << Utf8(cell.pointText);
    for (int i = 0; i < cell.passingCount(); ++i) texts << Utf8(cell.passing[static_cast<std::size_t>(i)]);
    texts << Utf8(cell.fiveShuType) << Utf8(cell.channel);
  }
  return texts;
}

}  // namespace

/// The ten templates as the report reads them from build/app.
class TestReportTemplates : public QObject {
  Q_OBJECT

 private slots:
  void runOfTenDays_data();
  void runOfTenDays();
};

void TestReportTemplates::runOfTenDays_data() {
  QTest::addColumn<Stem>("firstDayStem");
  for (Stem stem = 1; stem <= kStemCount; ++stem)
    QTest::newRow(qPrintable(ReportTemplateName(stem) + ": ten days from " + Utf8(StemName(stem)))) << stem;
}

// Each placeholder exactly once, and between it and the next the day's own stem and double-hours.
void TestReportTemplates::runOfTenDays() {
  QFETCH(Stem, firstDayStem);
  QTextDocument document;
  const QString file = QStringLiteral(KORVEL_APP_DIR "/") + ReportTemplateName(firstDayStem);
  QCOMPARE(rtf::LoadFile(file, document).problem, FileProblem::None);
  const QString text = document.toPlainText();
  QVERIFY(text.startsWith(QStringLiteral("Таблица открытых точек на ближайшие 10 дней")));
  for (int day = 1; day <= kReportDays; ++day) {
    const QString placeholder = ReportPlaceholder(day);
    const qsizetype start = text.indexOf(placeholder);
    QVERIFY2(start >= 0, qPrintable(placeholder));
    QVERIFY2(text.indexOf(placeholder, start + 1) < 0, qPrintable(placeholder + " twice"));
    const qsizetype end = day < kReportDays ? text.indexOf(ReportPlaceholder(day + 1)) : text.size();
    QVERIFY2(end > start, qPrintable(placeholder + " out of order"));
    const QString part = text.mid(start, end - start);
    qsizetype from = 0;
    for (const QString& expected : DayTexts((firstDayStem - 1 + day - 1) % kStemCount + 1)) {
      from = part.indexOf(expected, from);
      QVERIFY2(from >= 0, qPrintable(placeholder + ": " + expected));
      from += expected.size();
    }
  }
  // Ten days hold every day stem, so every template shows Чжи-гоу, under its standard
  // code: TR.7 is Хуэй-цзун, which opens in no cell.
  QVERIFY(text.contains(QStringLiteral("Чжи-гоу (TR.6)")));
  QVERIFY(!text.contains(QStringLiteral("TR.7")));
}

QTEST_GUILESS_MAIN(TestReportTemplates)
#include "test_report_templates.moc"
