#include "ziwu/ten_day_report.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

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
    cursor.insertText(locale.toString(dates[static_cast<std::size_t>(day - 1)], QLocale::ShortFormat));
  }
}

}  // namespace korvel
