#include "calendar/date_line.h"

#include <QCoreApplication>
#include <QString>
#include <array>

#include "calendar/day_hour_signs.h"
#include "text/edition.h"

namespace korvel {
namespace {

// The Russian date names its month in the genitive, "5 января"; the English one by its
// name, "5 January". Both the same whatever the system's language.
constexpr std::array<std::string_view, 12> kGenitiveMonths{
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря",
};
constexpr std::array<std::string_view, 12> kEnglishMonths{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

QString MonthName(int month) {
  const auto& months = CurrentEdition() == Edition::English ? kEnglishMonths : kGenitiveMonths;
  const std::string_view name = months[static_cast<std::size_t>(month - 1)];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// "10:05", "0:30": a minute without its leading zero would read as ten times itself.
QString TimeText(int hour, int minute) {
  return QString::number(hour) + (minute < 10 ? QStringLiteral(":0") : QStringLiteral(":")) + QString::number(minute);
}

}  // namespace

// A date's form is the edition's, as its month names are: "5 января 2004 года",
// "5 January 2004".
std::string DateInWords(int day, int month, int year) {
  const QString form =
      CurrentEdition() == Edition::English ? QStringLiteral("%1 %2 %3") : QStringLiteral("%1 %2 %3 года");
  return form.arg(QString::number(day), MonthName(month), QString::number(year)).toStdString();
}

// Three spaces before the time in both editions.
std::string TodayText(int day, int month, int year, int hour, int minute) {
  return DateInWords(day, month, year) + "   " + TimeText(hour, minute).toStdString();
}

namespace {

// The clock's date and time, and the solar time after the given gap.
std::string DateLineWith(const Moment& clock, const std::optional<Moment>& solar, std::string_view beforeSolar) {
  std::string line = TodayText(clock.day, clock.month, clock.year, clock.hour, clock.minute);
  if (!solar) return line;
  // The line is the edition's own, as the date's form is, so that --json, which shows it
  // too, is the same in both editions.
  const QString form =
      CurrentEdition() == Edition::English ? QStringLiteral("solar time %1") : QStringLiteral("солнечное время %1");
  return line + std::string(beforeSolar) + form.arg(TimeText(solar->hour, solar->minute)).toStdString();
}

}  // namespace

std::string DateLine(const Moment& clock, const std::optional<Moment>& solar) {
  return DateLineWith(clock, solar, "   ");
}

std::string DateLines(const Moment& clock, const std::optional<Moment>& solar) {
  return DateLineWith(clock, solar, "\n");
}

std::optional<std::string_view> DateGuardMessage(int year) {
  if (year < kFirstYear)
    return QT_TRANSLATE_NOOP("korvel::DateLine", "Дата на Вашем компьютере установлена неправильно.");
  if (year > kLastYear) return QT_TRANSLATE_NOOP("korvel::DateLine", "Программа работает только до 2099 года.");
  return std::nullopt;
}

std::optional<QString> DateGuardText(int year) {
  const auto message = DateGuardMessage(year);
  if (!message) return std::nullopt;
  return QCoreApplication::translate("korvel::DateLine", message->data());
}

}  // namespace korvel
