#include "calendar/moment.h"

#include <charconv>

namespace korvel {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// The inverse of DayNumber (H. Hinnant's civil_from_days).
void CivilFromDays(std::int64_t z, Moment& out) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

// Reads exactly `width` digits of text at pos.
bool ReadNumber(std::string_view text, std::size_t pos, std::size_t width, int& out) {
  if (pos + width > text.size()) return false;
  for (std::size_t i = pos; i < pos + width; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + pos, text.data() + pos + width, out);
  return true;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidMoment(const Moment& m) {
  return m.month >= 1 && m.month <= 12 && m.day >= 1 && m.day <= DaysInMonth(m.year, m.month) && m.hour >= 0 &&
         m.hour <= 23 && m.minute >= 0 && m.minute <= 59 && m.second >= 0 && m.second <= 59;
}

std::int64_t ToWallSeconds(const Moment& m) {
  return DayNumber(m.year, m.month, m.day) * kSecondsPerDay + m.hour * 3600 + m.minute * 60 + m.second;
}

Moment FromWallSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  Moment m;
  CivilFromDays(days, m);
  m.hour = static_cast<int>(rest / 3600);
  m.minute = static_cast<int>(rest / 60 % 60);
  m.second = static_cast<int>(rest % 60);
  return m;
}

Moment NextDay(const Moment& m) { return FromWallSeconds(ToWallSeconds(m) + kSecondsPerDay); }

std::optional<Moment> ParseMoment(std::string_view text) {
  // "YYYY-MM-DD HH:MM": 16 characters with the separators in fixed places.
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  Moment m;
  if (!ReadNumber(text, 0, 4, m.year) || !ReadNumber(text, 5, 2, m.month) || !ReadNumber(text, 8, 2, m.day) ||
      !ReadNumber(text, 11, 2, m.hour) || !ReadNumber(text, 14, 2, m.minute))
    return std::nullopt;
  if (!IsValidMoment(m)) return std::nullopt;
  return m;
}

}  // namespace korvel
