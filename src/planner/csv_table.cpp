#include "planner/csv_table.h"

#include <QCoreApplication>
#include <array>

#include "text/zero_padded.h"

namespace korvel {
namespace {

constexpr std::array<const char*, 8> kHeader{
    QT_TRANSLATE_NOOP("korvel::CsvTable", "Дата"),  QT_TRANSLATE_NOOP("korvel::CsvTable", "Начало"),
    QT_TRANSLATE_NOOP("korvel::CsvTable", "Конец"), QT_TRANSLATE_NOOP("korvel::CsvTable", "Время"),
    QT_TRANSLATE_NOOP("korvel::CsvTable", "Часы"),  QT_TRANSLATE_NOOP("korvel::CsvTable", "Метод"),
    QT_TRANSLATE_NOOP("korvel::CsvTable", "Роль"),  QT_TRANSLATE_NOOP("korvel::CsvTable", "Точка")};

std::string Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string IsoDate(int year, int month, int day) {
  return std::to_string(year) + '-' + ZeroPadded(month, 2) + '-' + ZeroPadded(day, 2);
}

// "2026-11-01T01:40-04:00": the clock to the minute with its offset from UTC, which tells
// the two 1:40 of a night the clock goes back apart. An offset of seconds (the local mean
// times before 1924) goes to the nearest minute, and the clock with it.
std::string ClockMinute(const Moment& clock, std::int64_t utc) {
  const std::int64_t offset = ToWallSeconds(clock) - utc;
  const std::int64_t offsetMinutes = (offset + (offset < 0 ? -30 : 30)) / 60;
  const std::int64_t utcMinute = (utc + 30 - ((utc + 30) % 60 + 60) % 60);
  const Moment m = FromWallSeconds(utcMinute + offsetMinutes * 60);
  const std::int64_t size = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  return IsoDate(m.year, m.month, m.day) + 'T' + ZeroPadded(m.hour, 2) + ':' + ZeroPadded(m.minute, 2) +
         (offsetMinutes < 0 ? '-' : '+') + ZeroPadded(static_cast<int>(size / 60), 2) + ':' +
         ZeroPadded(static_cast<int>(size % 60), 2);
}

// The listed date, or with a longitude the clock's date as the double-hour begins, as
// the table has it.
std::string DateOf(const OpeningRow& row) {
  if (row.clock.empty()) return IsoDate(row.opening.year, row.opening.month, row.opening.day);
  const Moment start = FromWallSeconds(ToWallSeconds(row.interval.start) + 30);
  return IsoDate(start.year, start.month, start.day);
}

void AppendRecord(std::string& out, const std::array<std::string, kHeader.size()>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += Field(fields[i]);
  }
  out += "\r\n";
}

}  // namespace

std::string CsvOf(const std::vector<OpeningRow>& rows) {
  std::string out = "\xEF\xBB\xBF";
  std::array<std::string, kHeader.size()> fields;
  for (std::size_t i = 0; i < kHeader.size(); ++i)
    fields[i] = QCoreApplication::translate("korvel::CsvTable", kHeader[i]).toStdString();
  AppendRecord(out, fields);
  for (const OpeningRow& row : rows) {
    AppendRecord(out, {DateOf(row), ClockMinute(row.interval.start, row.interval.utcStart),
                       ClockMinute(row.interval.end, row.interval.utcEnd), row.label, row.clock, row.method, row.role,
                       row.point});
  }
  return out;
}

}  // namespace korvel
