#include "calendar/date_line.h"

#include <array>

#include "calendar/day_hour_signs.h"

namespace korvel {
namespace {

constexpr std::array<std::string_view, 12> kGenitiveMonths{
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря",
};

// "10:05", "0:30": a minute without its leading zero would read as ten times itself.
std::string TimeText(int hour, int minute) {
  return std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
}

}  // namespace

std::string TodayText(int day, int month, int year, int hour, int minute) {
  std::string text = std::to_string(day);
  text += ' ';
  text += kGenitiveMonths[static_cast<std::size_t>(month - 1)];
  text += ' ' + std::to_string(year) + " года   " + TimeText(hour, minute);
  return text;
}

namespace {

// The clock's date and time, and the solar time after the given gap.
std::string DateLineWith(const Moment& clock, const std::optional<Moment>& solar, std::string_view beforeSolar) {
  std::string line = TodayText(clock.day, clock.month, clock.year, clock.hour, clock.minute);
  if (solar) line += std::string(beforeSolar) + "солнечное время " + TimeText(solar->hour, solar->minute);
  return line;
}

}  // namespace

std::string DateLine(const Moment& clock, const std::optional<Moment>& solar) {
  return DateLineWith(clock, solar, "   ");
}

std::string DateLines(const Moment& clock, const std::optional<Moment>& solar) {
  return DateLineWith(clock, solar, "\n");
}

std::optional<std::string_view> DateGuardMessage(int year) {
  if (year < kFirstYear) return "Дата на Вашем компьютере установлена неправильно.";
  if (year > kLastYear) return "Программа работает только до 2099 года.";
  return std::nullopt;
}

}  // namespace korvel
