#include "ziwu/report_document.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <array>

#include "calendar/day_hour_signs.h"
#include "files/rich_text_file.h"
#include "styles/colours.h"
#include "styles/ruled_table.h"
#include "text/utf8.h"
#include "ziwu/ten_day_report.h"
#include "ziwu/ziwu_table.h"
#include "ziwu/ziwu_texts.h"

namespace korvel {
namespace {

/// Arial is on every Windows, and fontconfig gives a metric twin of it elsewhere. The
/// writer keeps only real point sizes, so every run of text carries one.
constexpr char kFamily[] = "Arial";
constexpr double kTitleSize = 14.0;
constexpr double kDaySize = 11.0;
constexpr double kBodySize = 10.0;
constexpr double kSmallSize = 9.0;

struct Column {
  const char* heading;
  double width;  ///< pixels; the writer turns them into \cellx edges
};

// 560 pixels in all: the report window's 632 less its margins, frame and scroll bar;
// the same fits an A4 page in a word processor. Each column holds its longest text on
// one line, with room for padding, rule and a reader whose font runs a little wider.
constexpr std::array<Column, 4> kColumns{{
    {QT_TRANSLATE_NOOP("korvel::TenDayReport", "Время"), 94.0},
    {QT_TRANSLATE_NOOP("korvel::TenDayReport", "Открытая точка"), 176.0},
    {QT_TRANSLATE_NOOP("korvel::TenDayReport", "Тип точки"), 110.0},
    {QT_TRANSLATE_NOOP("korvel::TenDayReport", "Канал"), 180.0},
}};
constexpr int kTimeColumn = 0;
constexpr int kPointColumn = 1;
constexpr int kWushuColumn = 2;
constexpr int kChannelColumn = 3;

QTextCharFormat Text(double pointSize, bool bold = false, const QColor& colour = Qt::black) {
  QTextCharFormat format;
  format.setFontFamilies({QString::fromLatin1(kFamily)});
  format.setFontPointSize(pointSize);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setForeground(colour);
  return format;
}

QTextBlockFormat Spacing(double top, double bottom) {
  QTextBlockFormat format;
  format.setTopMargin(top);
  format.setBottomMargin(bottom);
  return format;
}

// Each paragraph outside the tables goes into the empty block the document ends with:
// Qt keeps one after every table.
void StartParagraph(QTextCursor& cursor, const QTextBlockFormat& format) {
  cursor.movePosition(QTextCursor::End);
  if (!cursor.block().text().isEmpty()) cursor.insertBlock();
  cursor.setBlockFormat(format);
}

void WriteTitle(QTextCursor& cursor) {
  StartParagraph(cursor, Spacing(0.0, 2.0));
  cursor.insertText(TenDayReportTitle(), Text(kTitleSize, true, colours::kNavy));
  StartParagraph(cursor, Spacing(0.0, 2.0));
  cursor.insertText(
      QCoreApplication::translate("korvel::TenDayReport", "Метод выливания и вливания Цзы-У по «небесным стволам»"),
      Text(kBodySize));
  // The double-hour 23:00—1:00 opens the day, so on the calendar it begins the evening before.
  StartParagraph(cursor, Spacing(0.0, 0.0));
  cursor.insertText(DayStartNote(), Text(kSmallSize));
}

void WriteDayHeading(QTextCursor& cursor, int day, Stem stem) {
  StartParagraph(cursor, Spacing(12.0, 4.0));
  // The placeholder, the words and the stem each keep their own format; the words stand
  // between the two wherever a translation puts them.
  const QString line = QCoreApplication::translate("korvel::TenDayReport", "%1 — небесный ствол дня: %2");
  const qsizetype date = line.indexOf(QStringLiteral("%1"));
  const qsizetype name = line.indexOf(QStringLiteral("%2"));
  const auto words = [&](qsizetype from, qsizetype to) {
    if (to > from) cursor.insertText(line.mid(from, to - from), Text(kDaySize));
  };
  words(0, date);
  cursor.insertText(ReportPlaceholder(day), Text(kDaySize, true, colours::kNavy));
  words(date + 2, name);
  cursor.insertText(Utf8(StemName(stem)), Text(kDaySize, true));
  words(name + 2, line.size());
}

QTextTableFormat TableFormat() {
  QTextTableFormat format = RuledTableFormat();
  QList<QTextLength> widths;
  for (const Column& column : kColumns) widths.append(QTextLength(QTextLength::FixedLength, column.width));
  format.setColumnWidthConstraints(widths);
  return format;
}

QTextCursor CellCursor(const QTextTable& table, int row, int column) {
  return table.cellAt(row, column).firstCursorPosition();
}

void WriteHeaderRow(QTextTable& table) {
  for (int c = 0; c < table.columns(); ++c) {
    ShadeHeaderCell(table.cellAt(0, c));
    CellCursor(table, 0, c)
        .insertText(QCoreApplication::translate("korvel::TenDayReport", kColumns[static_cast<std::size_t>(c)].heading),
                    Text(kBodySize, true));
  }
}

// A line in small type beneath the open point, in its cell.
void WriteLineBelow(QTextCursor& cursor, const QString& line) {
  cursor.insertBlock(QTextBlockFormat(), Text(kSmallSize));
  cursor.insertText(line, Text(kSmallSize));
}

// The points that pass with the open point go beneath it in its cell, one a line, so
// that no name is broken at its hyphen.
void WritePassing(QTextCursor& cursor, const ZiwuCell& cell) {
  for (int i = 0; i < cell.passingCount(); ++i) {
    QString line = Utf8(cell.passing[static_cast<std::size_t>(i)]);
    if (i == 0) line = QCoreApplication::translate("korvel::TenDayReport", "Проходит: %1").arg(line);
    if (i + 1 < cell.passingCount()) line += u',';
    WriteLineBelow(cursor, line);
  }
}

void WriteDoubleHour(QTextTable& table, int row, const ZiwuCell& cell) {
  CellCursor(table, row, kTimeColumn).insertText(Utf8(DoubleHourLabel(cell.hourBranch)), Text(kBodySize));
  if (!cell.hasPoint()) {
    table.mergeCells(row, kPointColumn, 1, kChannelColumn - kPointColumn + 1);
    CellCursor(table, row, kPointColumn).insertText(ZiwuNoPointText(), Text(kBodySize, false, colours::kNotice));
    return;
  }
  QTextCursor point = CellCursor(table, row, kPointColumn);
  point.insertText(Utf8(cell.pointText), Text(kBodySize, true));
  if (cell.passingCount() > 0) WritePassing(point, cell);
  if (cell.filledBy != ZiwuFill::None) WriteLineBelow(point, ZiwuFillText(ZiwuFillOf(cell.filledBy).note));
  CellCursor(table, row, kWushuColumn).insertText(ZiwuFiveShuTypeText(cell), Text(kBodySize));
  CellCursor(table, row, kChannelColumn).insertText(Utf8(cell.channel), Text(kBodySize));
}

void WriteDayTable(QTextCursor& cursor, Stem stem, ZiwuFill fill) {
  cursor.movePosition(QTextCursor::End);
  QTextTable* table = cursor.insertTable(1 + kBranchCount, static_cast<int>(kColumns.size()), TableFormat());
  WriteHeaderRow(*table);
  for (Branch b = 1; b <= kBranchCount; ++b) WriteDoubleHour(*table, b, ZiwuCellAt(ZiwuCellNumber(stem, b), fill));
}

// A user's template may lack the mark; the program's own have it already.
void MarkHeaderRows(QTextDocument& report) {
  for (QTextFrame::iterator it = report.rootFrame()->begin(); !it.atEnd(); ++it) {
    auto* table = qobject_cast<QTextTable*>(it.currentFrame());
    if (table == nullptr || table->rows() < 2) continue;
    QTextTableFormat format = table->format();
    format.setHeaderRowCount(1);
    table->setFormat(format);
  }
}

// The user's template as it stands; a filled table only the program can write.
std::unique_ptr<QTextDocument> ReportOf(Stem firstDayStem, ZiwuFill fill) {
  if (fill == ZiwuFill::None) return ReadRichTextFile(ReportTemplateToRead(firstDayStem));
  auto report = std::make_unique<QTextDocument>();
  BuildReportDocument(firstDayStem, fill, *report);
  report->setUndoRedoEnabled(false);
  return report;
}

// The days after the program's years go, from the heading of the first of them on, and a
// line under the last table says where the computation ends: no date of 2100 is shown.
void StopAtLastYear(QTextDocument& report, int days) {
  if (days >= kReportDays) return;
  QTextCursor cursor(&report);
  if (const QTextCursor first = report.find(ReportPlaceholder(days + 1)); !first.isNull()) {
    cursor.setPosition(first.block().position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.movePosition(QTextCursor::End);
  if (!cursor.block().text().isEmpty()) cursor.insertBlock();
  cursor.insertText(QCoreApplication::translate("korvel::DayHourSigns", kLastYearNote.data()), Text(kBodySize));
}

}  // namespace

void BuildReportDocument(Stem firstDayStem, ZiwuFill fill, QTextDocument& document) {
  document.clear();
  document.setDefaultFont(QFont(QString::fromLatin1(kFamily), static_cast<int>(kBodySize)));
  QTextCursor cursor(&document);
  WriteTitle(cursor);
  for (int day = 1; day <= kReportDays; ++day) {
    const Stem stem = (firstDayStem - 1 + day - 1) % kStemCount + 1;
    WriteDayHeading(cursor, day, stem);
    WriteDayTable(cursor, stem, fill);
  }
}

std::unique_ptr<QTextDocument> TenDayReport(const Moment& now, ZiwuFill fill, const DoubleHourTimes& times) {
  std::unique_ptr<QTextDocument> report = ReportOf(DayStem(now), fill);
  // The PDF's Title and the HTML's <title>, whatever the template holds.
  report->setMetaInformation(QTextDocument::DocumentTitle, TenDayReportTitle());
  const ReportDateList dates = ReportDates(now);
  StopAtLastYear(*report, ReportDaysInYears(dates));
  WriteReportDates(*report, dates);
  WriteClockTimes(*report, dates, times);
  MarkHeaderRows(*report);
  return report;
}

QString TenDayReportPeriod(const Moment& now) {
  const ReportDateList dates = ReportDates(now);
  const int days = ReportDaysInYears(dates);
  if (days == 0) return {};
  return ReportDate(dates.front()) + QStringLiteral(" — ") + ReportDate(dates[static_cast<std::size_t>(days - 1)]);
}

QString TenDayReportFileName(const Moment& now) {
  return QCoreApplication::translate("korvel::TenDayReport", "Открытые точки на %1 дней с %2")
      .arg(kReportDays)
      .arg(ReportDate(ReportDates(now).front()));
}

QString TenDayReportTitle() {
  return QCoreApplication::translate("korvel::TenDayReport", "Таблица открытых точек на ближайшие 10 дней");
}

}  // namespace korvel
