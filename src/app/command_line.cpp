#include "app/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <string>

#include "app/edition_choice.h"
#include "app/method_registry.h"
#include "calendar/day_hour_signs.h"
#include "calendar/longitude.h"
#include "text/printable.h"
#include "text/translated.h"
#include "text/utf8.h"

namespace korvel {
namespace {

constexpr int kUsageError = 2;

// The command line's texts, in the run's edition.
struct CommandLine {
  Q_DECLARE_TR_FUNCTIONS(korvel::CommandLine)
};

// %1 is the name the program was started by, "lomeran" or "Korvel"; %2 the lines of the
// methods' readings.
const char kHelp[] =
    QT_TRANSLATE_NOOP("korvel::CommandLine",
                      "Использование: %1 [параметры]\n"
                      "Ломеран — расчет открытых точек по методам Цзы-У, Священной черепахи и Фэй-тэн.\n"
                      "\n"
                      "Расчет действует для 1901–2099 годов.\n"
                      "\n"
                      "Место для истинного солнечного времени и способы методов по умолчанию выбирают\n"
                      "в окне «Настройки» (кнопка «Настройки…» главного окна или Ctrl+,); программа\n"
                      "их запоминает. Параметры ниже меняют их только на этот запуск.\n"
                      "\n"
                      "  --at \"ГГГГ-ММ-ДД ЧЧ:ММ\"  часы программы идут от этого местного момента\n"
                      "  --longitude ГРАДУСЫ       считать по истинному солнечному времени на этой долготе\n"
                      "                            (восточной; западная со знаком минус), например 37.62\n"
                      "  --clock                   считать по часам компьютера, даже если в настройках\n"
                      "                            выбрано место\n"
                      "%2"
                      "  --lang ЯЗЫК               язык программы на этот запуск: ru — русский, en — английский\n"
                      "  --json                    вывести расчет для текущего момента в JSON и выйти\n"
                      "  --when ТОЧКИ              когда открыты точки, одна или до 20 через запятую:\n"
                      "                            название (Цзу-сань-ли), код (E.36, ST36), иероглифы\n"
                      "                            (足三里, 太淵) или пиньинь (zusanli); с --json — в JSON\n"
                      "    --from ГГГГ-ММ-ДД       с этой даты (по умолчанию с сегодняшней)\n"
                      "    --days N                на N дней, от 1 до 60 (по умолчанию 10)\n"
                      "    --output ФАЙЛ           записать в файл: .ics, .pdf, .rtf, .csv или .html\n"
                      "  --report ФАЙЛ             записать таблицу открытых точек на 10 дней: .pdf, .rtf\n"
                      "                            или .html\n"
                      "  --snapshot КАТАЛОГ        пройти по окнам и сохранить их снимки PNG в каталог\n"
                      "  --check-data              проверить модули и файлы данных, не открывая окон\n"
                      "  --help                    эта справка\n"
                      "  --version                 версия программы\n");

// A mistake of the command line; ParseCommandLine adds where to read how it is done.
ImmediateExit Mistake(const QString& text) { return {kUsageError, text, true}; }

// "--name value" or "--name=value"; advances i past the value.
std::optional<QString> ValueOf(const QStringList& arguments, qsizetype& i, const QString& name) {
  const QString& argument = arguments[i];
  if (argument.startsWith(name + u'=')) return argument.mid(name.size() + 1);
  if (i + 1 < arguments.size()) return arguments[++i];
  return std::nullopt;
}

// The option that asks for a mode, to name both when two of them meet.
QString OptionFor(Options::Mode mode) {
  if (mode == Options::Mode::Json) return QStringLiteral("--json");
  if (mode == Options::Mode::Snapshot) return QStringLiteral("--snapshot");
  if (mode == Options::Mode::When) return QStringLiteral("--when");
  if (mode == Options::Mode::Report) return QStringLiteral("--report");
  return QStringLiteral("--check-data");
}

// Each mode does something else, so the last one given must not quietly win;
// naming the same mode twice changes nothing. --json with --when asks for its answer in JSON.
std::optional<ImmediateExit> ChooseMode(Options& options, Options::Mode mode) {
  const auto json = Options::Mode::Json;
  const auto when = Options::Mode::When;
  if ((options.mode == json && mode == when) || (options.mode == when && mode == json)) {
    options.mode = when;
    options.whenJson = true;
    return std::nullopt;
  }
  if (options.mode != Options::Mode::Run && options.mode != mode)
    return Mistake(
        CommandLine::tr("Параметры %1 и %2 нельзя указывать вместе.").arg(OptionFor(options.mode), OptionFor(mode)));
  options.mode = mode;
  return std::nullopt;
}

// The reading whose option that is; none for another option.
const MethodReading* ReadingOfOption(const QString& name) {
  for (const MethodReading* reading : Readings())
    if (name == Utf8(reading->option)) return reading;
  return nullptr;
}

// The value of a reading's option, one of the names of its values.
std::optional<ImmediateExit> ApplyReading(Options& options, const MethodReading& reading, const QString& value) {
  const auto chosen = reading.valueNamed(value.toStdString());
  if (!chosen) return Mistake(Translated(reading.context, reading.mistake).arg(Printable(value)));
  options.readings.push_back({&reading, *chosen});
  return std::nullopt;
}

// The lines of --help for the readings, in the registry's order.
QString ReadingsHelp() {
  QString lines;
  for (const MethodReading* reading : Readings()) lines += Translated(reading->context, reading->help);
  return lines;
}

// The values of --when and the options that go with it, and of --report.
std::optional<ImmediateExit> ApplyPlannerValue(Options& options, const QString& name, const QString& value) {
  if (name == u"--when") {
    options.whenPoint = value;
    return ChooseMode(options, Options::Mode::When);
  }
  if (name == u"--report") {
    options.reportFile = value;
    return ChooseMode(options, Options::Mode::Report);
  }
  if (name == u"--output") {
    options.output = value;
  } else if (name == u"--from") {
    options.from = ParseMoment((value + QStringLiteral(" 00:00")).toStdString());
    if (!options.from || options.from->year < kFirstYear || options.from->year > kLastYear)
      return Mistake(CommandLine::tr("Неверная дата «%1»: нужна дата 1901–2099 годов в виде ГГГГ-ММ-ДД, "
                                     "например 2004-03-01.")
                         .arg(Printable(value)));
  } else {
    bool number = false;
    options.days = value.toInt(&number);
    if (!number || *options.days < 1 || *options.days > kMaxPlannerDays)
      return Mistake(CommandLine::tr("Неверное число дней «%1»: нужно от 1 до %2.")
                         .arg(Printable(value), QString::number(kMaxPlannerDays)));
  }
  return std::nullopt;
}

bool IsPlannerOption(const QString& name) {
  return name == u"--when" || name == u"--from" || name == u"--days" || name == u"--output" || name == u"--report";
}

// The value of an option that takes one; a mistake when it cannot be read.
std::optional<ImmediateExit> ApplyValue(Options& options, const QString& name, const QString& value) {
  if (const MethodReading* reading = ReadingOfOption(name)) return ApplyReading(options, *reading, value);
  if (IsPlannerOption(name)) return ApplyPlannerValue(options, name, value);
  if (name == u"--lang") {
    options.language = EditionNamed(value);
    if (!options.language)
      return Mistake(CommandLine::tr("Неверный язык «%1»: нужен ru или en.").arg(Printable(value)));
    return std::nullopt;
  }
  if (name == u"--snapshot") {
    options.snapshotDir = value;
    return ChooseMode(options, Options::Mode::Snapshot);
  }
  if (name == u"--at") {
    options.at = ParseMoment(value.toStdString());
    if (!options.at)
      return Mistake(CommandLine::tr("Неверный момент «%1»: нужен существующий момент в виде "
                                     "ГГГГ-ММ-ДД ЧЧ:ММ, например 2004-02-29 23:15.")
                         .arg(Printable(value)));
    // The clock's own year out of range is the date guard's; a given one is a mistake.
    if (options.at->year < kFirstYear || options.at->year > kLastYear)
      return Mistake(CommandLine::tr("Дата вне диапазона программы: %1–%2.").arg(kFirstYear).arg(kLastYear));
  } else {
    options.longitude = ParseLongitude(value.toStdString());
    if (!options.longitude)
      return Mistake(CommandLine::tr("Неверная долгота «%1»: нужно число градусов от −180 до 180, восточная "
                                     "долгота со знаком плюс или без знака, западная со знаком минус, "
                                     "например 37.62 или -74,01.")
                         .arg(Printable(value)));
  }
  return std::nullopt;
}

// Whether the option takes a value, "--name value" or "--name=value".
bool TakesValue(const QString& name) {
  return name == u"--at" || name == u"--longitude" || name == u"--snapshot" || ReadingOfOption(name) ||
         name == u"--lang" || IsPlannerOption(name);
}

// Reads the options into `options`; what ends the program at once, or nothing. An option
// with a value may be given once: which of two values was meant, no one can tell.
std::optional<ImmediateExit> ReadOptions(const QStringList& arguments, const QString& program, Options& options) {
  QStringList given;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const QString name = argument.section(u'=', 0, 0);
    if (argument == u"--") {
      // Everything after it would be an operand, and the program takes none.
      if (i + 1 < arguments.size())
        return Mistake(CommandLine::tr("Лишний аргумент «%1».").arg(Printable(arguments[i + 1])));
      break;
    }
    if (argument == u"--help" || argument == u"-h")
      return ImmediateExit{0, CommandLine::tr(kHelp).arg(program, ReadingsHelp()), false};
    if (argument == u"--version") return ImmediateExit{0, CommandLine::tr("Ломеран 1.0\n"), false};
    if (argument == u"--clock") {
      options.clock = true;
    } else if (argument == u"--json" || argument == u"--check-data") {
      const auto mode = argument == u"--json" ? Options::Mode::Json : Options::Mode::CheckData;
      if (auto mistake = ChooseMode(options, mode)) return mistake;
    } else if (TakesValue(name)) {
      if (given.contains(name)) return Mistake(CommandLine::tr("Параметр %1 задан дважды.").arg(name));
      given << name;
      const auto value = ValueOf(arguments, i, name);
      if (!value) return Mistake(CommandLine::tr("Параметру %1 нужно значение.").arg(name));
      if (auto mistake = ApplyValue(options, name, *value)) return mistake;
    } else {
      return Mistake(CommandLine::tr("Неизвестный параметр «%1».").arg(Printable(argument)));
    }
  }
  if (options.clock && options.longitude)
    return Mistake(CommandLine::tr("Параметры --clock и --longitude нельзя указывать вместе."));
  const bool planned = options.from || options.days || !options.output.isEmpty();
  if (planned && options.mode != Options::Mode::When)
    return Mistake(CommandLine::tr("Параметры --from, --days и --output действуют только вместе с --when."));
  return std::nullopt;
}

}  // namespace

QString ProgramName(const QString& path) {
  const QString name = QFileInfo(path).completeBaseName();
  return name.isEmpty() ? QStringLiteral("Korvel") : name;
}

RunChoices ChoicesFor(const Options& options, const UserSettings& settings) {
  RunChoices choices{settings.longitude, settings.readings};
  if (options.clock) choices.longitude.reset();
  if (options.longitude) choices.longitude = options.longitude;
  for (const GivenReading& given : options.readings) choices.readings.choose(*given.reading, given.value);
  return choices;
}

std::optional<Edition> LanguageAsked(const QStringList& arguments) {
  for (qsizetype i = 0; i < arguments.size() && arguments[i] != u"--"; ++i) {
    const QString name = arguments[i].section(u'=', 0, 0);
    if (!TakesValue(name)) continue;
    const auto value = ValueOf(arguments, i, name);
    if (name == u"--lang") return value ? EditionNamed(*value) : std::nullopt;
  }
  return std::nullopt;
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments, const QString& program) {
  ParsedCommandLine parsed;
  parsed.exit = ReadOptions(arguments, program, parsed.options);
  if (parsed.exit && parsed.exit->toStandardError)
    parsed.exit->text += CommandLine::tr("\nСм. %1 --help\n").arg(program);
  return parsed;
}

}  // namespace korvel
