#include "ziwu/ten_day_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calendar/date_line.h"
#include "calendar/day_hour_signs.h"
#include "calendar/double_hour_times.h"
#include "files/rich_text_file.h"

namespace korvel {

namespace {

/// The sexagenary day begins at 23:00 of the calendar day before it.
constexpr int kDayBeginsAtHour = 23;

QDate DateOf(const Moment& m) { return QDate(m.year, m.month, m.day); }

}  // namespace

ReportDateList ReportDates(const Moment& moment) {
  ReportDateList dates;
  Moment day = moment.hour >= kDayBeginsAtHour ? NextDay(moment) : moment;
  for (QDate& date : dates) {
    date = DateOf(day);
    day = NextDay(day);
  }
  return dates;
}

int ReportDaysInYears(const ReportDateList& dates) {
  return static_cast<int>(
      std::count_if(dates.begin(), dates.end(), [](const QDate& date) { return date.year() <= kLastYear; }));
}

QString ReportPlaceholder(int day) { return QStringLiteral("DAY_%1").arg(day, 2, 10, QLatin1Char('0')); }

QString ReportTemplateName(Stem firstDayStem, Edition edition) {
  return QStringLiteral("gan%1%2.dat")
      .arg(firstDayStem, 2, 10, QLatin1Char('0'))
      .arg(edition == Edition::English ? QStringLiteral(".en") : QString());
}

QString ReportTemplateToRead(Stem firstDayStem) {
  const QString own = ReportTemplateName(firstDayStem, CurrentEdition());
  return QFileInfo(FindDataFile(own)).isFile() ? own : ReportTemplateName(firstDayStem);
}

QString ReportDate(const QDate& date) {
  if (CurrentEdition() == Edition::English)
    return QString::fromStdString(DateInWords(date.day(), date.month(), date.year()));
  return QLocale(QLocale::Russian).toString(date, QLocale::ShortFormat);
}

void WriteReportDates(QTextDocument& document, const ReportDateList& dates) {
  // Plain-text positions are cursor positions. Writing from the placeholder furthest in
  // to the first one leaves the positions still to be written where they were, so the
  // text is read once.
  struct Placeholder {
    qsizetype at;
    int day;
  };
  const QString text = document.toPlainText();
  std::vector<Placeholder> found;
  for (int day = 1; day <= kReportDays; ++day)
    if (const qsizetype at = text.indexOf(ReportPlaceholder(day)); at >= 0) found.push_back({at, day});
  std::sort(found.begin(), found.end(), [](const Placeholder& a, const Placeholder& b) { return a.at > b.at; });
  QTextCursor cursor(&document);
  for (const auto& [at, day] : found) {
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + ReportPlaceholder(day).size()), QTextCursor::KeepAnchor);
    // With the cursor at the end of the selection, the inserted text takes the format of
    // the placeholder's own characters, not of the text before it.
    cursor.insertText(ReportDate(dates[static_cast<std::size_t>(day - 1)]));
  }
}

namespace {

// Replaces a cell's whole text, in the format of its first character.
void ReplaceCellText(const QTextTableCell& cell, const QString& text) {
  QTextCursor cursor = cell.firstCursorPosition();
  const QTextCharFormat format = cell.firstCursorPosition().block().begin().fragment().charFormat();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  cursor.insertText(text, format);
}

QString CellText(const QTextTableCell& cell) {
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// The double-hours of one day's table, by the clock; 23:00—1:00 begins the evening before.
void WriteDayTimes(QTextTable& table, const QDate& date, const DoubleHourTimes& times) {
  for (int row = 0; row < table.rows(); ++row)
    for (int column = 0; column < table.columns(); ++column) {
      const QTextTableCell cell = table.cellAt(row, column);
      const QString text = CellText(cell);
      if (text == QCoreApplication::translate("korvel::TenDayReport", "Время"))
        ReplaceCellText(cell, QCoreApplication::translate("korvel::TenDayReport", "По часам"));
      for (const BranchRow& branch : kBranches) {
        if (text !=
            QString::fromUtf8(branch.doubleHourLabel.data(), static_cast<qsizetype>(branch.doubleHourLabel.size())))
          continue;
        const QDate listed = branch.branch == 1 ? date.addDays(-1) : date;
        ReplaceCellText(cell,
                        QString::fromStdString(times.of(listed.year(), listed.month(), listed.day(), branch.branch)));
      }
    }
}

// By the sun the day still begins at 23:00, but the clock may show it the evening before
// or already past midnight; it moves by a minute or so over the ten days.
QString ClockDayStartNote(const QDate& first, const DoubleHourTimes& times) {
  const QDate evening = first.addDays(-1);
  const ClockInterval interval = times.onClock(evening.year(), evening.month(), evening.day(), 1);
  const Moment start = FromWallSeconds(ToWallSeconds(interval.start) + 30);
  const QString hour = QString::asprintf("%d:%02d", start.hour, start.minute);
  return DateOf(start) < first
             ? QCoreApplication::translate("korvel::TenDayReport",
                                           "Сутки начинаются в 23:00 по солнцу, по часам — около %1 предыдущего дня.")
                   .arg(hour)
             : QCoreApplication::translate("korvel::TenDayReport",
                                           "Сутки начинаются в 23:00 по солнцу, по часам — около %1 того же дня.")
                   .arg(hour);
}

// The line of DayStartNote, where the template has it, in its own format.
void WriteClockDayStart(QTextDocument& document, const QDate& first, const DoubleHourTimes& times) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.text() != DayStartNote()) continue;
    QTextCursor cursor(block);
    const QTextCharFormat format = block.begin().fragment().charFormat();
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ClockDayStartNote(first, times), format);
    return;
  }
}

// "37,62° в. д.", as a Russian reader writes a longitude; "37.62° E" in English.
QString LongitudeText(double east) {
  const QString degrees = CurrentEdition() == Edition::English
                              ? QLocale(QLocale::English).toString(std::abs(east), 'f', 2)
                              : QLocale(QLocale::Russian).toString(std::abs(east), 'f', 2);
  // The side of the world in short words, which never part from the degrees.
  QString side = east < 0 ? QCoreApplication::translate("korvel::TenDayReport", "з. д.")
                          : QCoreApplication::translate("korvel::TenDayReport", "в. д.");
  side.replace(u' ', QChar(0x00a0));
  return degrees + u'°' + QChar(0x00a0) + side;
}

}  // namespace

QString DayStartNote() {
  return QCoreApplication::translate(
      "korvel::TenDayReport",
      "Сутки начинаются в 23:00: первый час каждой даты, 23:00—1:00, идет с вечера предыдущего дня.");
}

void WriteClockTimes(QTextDocument& document, const ReportDateList& dates, const DoubleHourTimes& times) {
  if (!times.byClock()) return;
  WriteClockDayStart(document, dates.front(), times);
  std::size_t day = 0;
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd() && day < dates.size(); ++it)
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) WriteDayTimes(*table, dates[day++], times);
  // Beneath the lines under the title, where the reader learns how the day is counted:
  // before the heading of the first day, which stands just above its table.
  QTextBlock after = document.begin();
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it)
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      const QTextBlock heading = document.findBlock(table->firstPosition() - 1);
      if (heading.previous().isValid()) after = heading.previous();
      break;
    }
  QTextCursor note(after);
  note.movePosition(QTextCursor::EndOfBlock);
  const QTextCharFormat format = after.begin().atEnd() ? QTextCharFormat() : after.begin().fragment().charFormat();
  note.insertBlock(after.blockFormat(), format);
  note.insertText(QCoreApplication::translate(
                      "korvel::TenDayReport",
                      "Время — по часам компьютера; двойные часы — по истинному солнечному времени на долготе %1")
                      .arg(LongitudeText(*times.longitudeEast())),
                  format);
}

}  // namespace korvel
