#include "ziwu/ten_day_report.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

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

QString ReportPlaceholder(int day) { return QStringLiteral("DAY_%1").arg(day, 2, 10, QLatin1Char('0')); }

QString ReportTemplateName(Stem firstDayStem) {
  return QStringLiteral("gan%1.dat").arg(firstDayStem, 2, 10, QLatin1Char('0'));
}

QLocale ReportDateLocale(const QLocale& system) {
  return system.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : system;
}

void WriteReportDates(QTextDocument& document, const ReportDateList& dates, const QLocale& locale) {
  for (int day = 1; day <= kReportDays; ++day) {
    const QString placeholder = ReportPlaceholder(day);
    // Plain-text positions are cursor positions; each date moves those after it, so
    // the text is taken afresh for every placeholder.
    const qsizetype at = document.toPlainText().indexOf(placeholder);
    if (at < 0) continue;
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + placeholder.size()), QTextCursor::KeepAnchor);
    // With the cursor at the end of the selection, the inserted text takes the format of
    // the placeholder's own characters, not of the text before it.
    cursor.insertText(locale.toString(dates[static_cast<std::size_t>(day - 1)], QLocale::ShortFormat));
  }
}

}  // namespace korvel
