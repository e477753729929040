#include "planner/icalendar.h"

#include <QCoreApplication>

#include "calendar/moment.h"
#include "catalogue/point_catalogue.h"
#include "text/utf8.h"
#include "text/zero_padded.h"

namespace korvel {
namespace {

constexpr std::size_t kLineOctets = 75;

// TEXT values escape the backslash, the separators and line breaks.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// One content line, folded: a continuation line starts with a space, which counts in
// its 75 octets; a cut never falls before a UTF-8 continuation byte.
void AppendLine(std::string& out, std::string_view line) {
  std::size_t start = 0;
  std::size_t room = kLineOctets;
  while (line.size() - start > room) {
    std::size_t cut = start + room;
    while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(start, cut - start));
    out += "\r\n ";
    start = cut;
    room = kLineOctets - 1;
  }
  out.append(line.substr(start));
  out += "\r\n";
}

// To the nearest minute, as the table writes the clock interval: a calendar shows minutes.
std::int64_t ToMinute(std::int64_t utc) {
  const std::int64_t shifted = utc + 30;
  return shifted - ((shifted % 60) + 60) % 60;
}

std::string Lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Uid(const OpeningRow& row) {
  const PointOpening& opening = row.opening;
  return ZeroPadded(opening.year, 4) + ZeroPadded(opening.month, 2) + ZeroPadded(opening.day, 2) + '-' +
         ZeroPadded(opening.branch, 2) + '-' + Lowercase(opening.key) + '-' + std::string(opening.method->name) +
         "@lomeran";
}

QString ShortNameOf(std::string_view key) {
  const CataloguePoint* point = FindPoint(key);
  return Utf8(point ? ShortName(*point) : key);
}

// What a calendar shows of the event: the point, how it takes part, and the method, so
// that a partner's hour is not taken for the point's own («Шэнь-май (V.62) в паре с
// Хоу-си — Фэй-тэн»). The description has the rest of the role.
std::string Summary(const OpeningRow& row) {
  const PointOpening& opening = row.opening;
  const QString point = Utf8(row.point);
  const QString method = Utf8(row.method);
  QString text;
  switch (opening.kind) {
    case OpeningKind::Open:
      text = opening.with.empty()
                 ? QCoreApplication::translate("korvel::ICalendar", "%1 открыта — %2").arg(point, method)
                 : QCoreApplication::translate("korvel::ICalendar", "%1 открыта, в паре с %2 — %3")
                       .arg(point, ShortNameOf(opening.with), method);
      break;
    case OpeningKind::Passing:
      text = QCoreApplication::translate("korvel::ICalendar", "%1 проходит с %2 — %3")
                 .arg(point, ShortNameOf(opening.with), method);
      break;
    case OpeningKind::Pair:
      text = QCoreApplication::translate("korvel::ICalendar", "%1 в паре с %2 — %3")
                 .arg(point, ShortNameOf(opening.with), method);
      break;
    case OpeningKind::Roles:
      text = QCoreApplication::translate("korvel::ICalendar", "%1, %2 — %3").arg(point, Utf8(row.role), method);
      break;
  }
  return text.toStdString();
}

// The role, the date, the clock's interval, and with a longitude the sun's double-hour.
std::string Description(const OpeningRow& row) {
  const QString text =
      row.clock.empty()
          ? QCoreApplication::translate("korvel::ICalendar", "Роль: %1\nДата: %2\nПо часам: %3")
                .arg(Utf8(row.role), Utf8(row.date), Utf8(row.label))
          : QCoreApplication::translate("korvel::ICalendar", "Роль: %1\nДата: %2\nПо часам: %3\nПо солнцу: %4")
                .arg(Utf8(row.role), Utf8(row.date), Utf8(row.clock), Utf8(row.label));
  return text.toStdString();
}

void AppendEvent(std::string& out, const OpeningRow& row, const std::string& stamp) {
  AppendLine(out, "BEGIN:VEVENT");
  AppendLine(out, "UID:" + Uid(row));
  AppendLine(out, "DTSTAMP:" + stamp);
  AppendLine(out, "DTSTART:" + UtcStamp(ToMinute(row.interval.utcStart)));
  AppendLine(out, "DTEND:" + UtcStamp(ToMinute(row.interval.utcEnd)));
  AppendLine(out, "SUMMARY:" + Escaped(Summary(row)));
  AppendLine(out, "DESCRIPTION:" + Escaped(Description(row)));
  // An opening is a time to treat, not an appointment: it keeps the time free.
  AppendLine(out, "TRANSP:TRANSPARENT");
  AppendLine(out, "END:VEVENT");
}

}  // namespace

std::string UtcStamp(std::int64_t utcSeconds) {
  const Moment m = FromWallSeconds(utcSeconds);
  return ZeroPadded(m.year, 4) + ZeroPadded(m.month, 2) + ZeroPadded(m.day, 2) + 'T' + ZeroPadded(m.hour, 2) +
         ZeroPadded(m.minute, 2) + ZeroPadded(m.second, 2) + 'Z';
}

std::string ICalendarOf(const std::vector<OpeningRow>& rows, std::int64_t stampUtc) {
  const std::string stamp = UtcStamp(stampUtc);
  std::string out;
  AppendLine(out, "BEGIN:VCALENDAR");
  AppendLine(out, "VERSION:2.0");
  // The product's identifier names it in the edition's language, as the calendar may show it.
  AppendLine(
      out,
      "PRODID:" +
          QCoreApplication::translate("korvel::ICalendar", "-//Lomeran//Когда открыта точка 1.0//RU").toStdString());
  AppendLine(out, "CALSCALE:GREGORIAN");
  AppendLine(out, "METHOD:PUBLISH");
  for (const OpeningRow& row : rows) AppendEvent(out, row, stamp);
  AppendLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace korvel
