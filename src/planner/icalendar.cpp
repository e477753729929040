#include "planner/icalendar.h"

#include "calendar/moment.h"
#include "catalogue/point_catalogue.h"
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

std::string Uid(const OpeningRow& row, std::string_view key) {
  const PointOpening& opening = row.opening;
  return ZeroPadded(opening.year, 4) + ZeroPadded(opening.month, 2) + ZeroPadded(opening.day, 2) + '-' +
         ZeroPadded(opening.branch, 2) + '-' + Lowercase(key) + '-' + std::string(opening.method->name) + "@lomeran";
}

std::string Description(const OpeningRow& row) {
  std::string text = "Роль: " + row.role + "\nДата: " + row.date + "\nДвойной час: " + row.label;
  if (!row.clock.empty()) text += " (по часам " + row.clock + ")";
  return text;
}

void AppendEvent(std::string& out, const OpeningRow& row, std::string_view key, std::string_view pointName,
                 const std::string& stamp) {
  AppendLine(out, "BEGIN:VEVENT");
  AppendLine(out, "UID:" + Uid(row, key));
  AppendLine(out, "DTSTAMP:" + stamp);
  AppendLine(out, "DTSTART:" + UtcStamp(ToMinute(row.interval.utcStart)));
  AppendLine(out, "DTEND:" + UtcStamp(ToMinute(row.interval.utcEnd)));
  AppendLine(out, "SUMMARY:" + Escaped(std::string(pointName) + " \u2014 " + row.method));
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

std::string ICalendarOf(const std::vector<OpeningRow>& rows, std::string_view pointKey, std::int64_t stampUtc) {
  const CataloguePoint* point = FindPoint(pointKey);
  const std::string_view pointName = point ? point->displayName : pointKey;
  const std::string stamp = UtcStamp(stampUtc);
  std::string out;
  AppendLine(out, "BEGIN:VCALENDAR");
  AppendLine(out, "VERSION:2.0");
  AppendLine(out, "PRODID:-//Lomeran//Когда открыта точка 1.0//RU");
  AppendLine(out, "CALSCALE:GREGORIAN");
  AppendLine(out, "METHOD:PUBLISH");
  for (const OpeningRow& row : rows) AppendEvent(out, row, pointKey, pointName, stamp);
  AppendLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace korvel
