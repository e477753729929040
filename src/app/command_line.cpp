#include "app/command_line.h"

#include <QStringList>

namespace korvel {
namespace {

constexpr int kUsageError = 2;

const char kHelp[] =
    "Использование: Korvel [параметры]\n"
    "Ломеран — расчёт открытых точек по методам Цзы-у и Священной черепахи.\n"
    "\n"
    "  --at \"ГГГГ-ММ-ДД ЧЧ:ММ\"  часы программы идут от этого местного момента\n"
    "  --json                    вывести расчёт для текущего момента в JSON и выйти\n"
    "  --snapshot КАТАЛОГ        пройти по окнам и сохранить их снимки PNG в каталог\n"
    "  --check-data              проверить модули и файлы данных, не открывая окон\n"
    "  --help                    эта справка\n"
    "  --version                 версия программы\n";

ImmediateExit Mistake(const QString& text) {
  return {kUsageError, text + QStringLiteral("\nСм. Korvel --help\n"), true};
}

// "--name value" or "--name=value"; advances i past the value.
std::optional<QString> ValueOf(const QStringList& arguments, qsizetype& i, const QString& name) {
  const QString& argument = arguments[i];
  if (argument.startsWith(name + u'=')) return argument.mid(name.size() + 1);
  if (i + 1 < arguments.size()) return arguments[++i];
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const QString name = argument.section(u'=', 0, 0);
    if (argument == u"--help" || argument == u"-h") {
      parsed.exit = ImmediateExit{0, QString::fromUtf8(kHelp), false};
    } else if (argument == u"--version") {
      parsed.exit = ImmediateExit{0, QStringLiteral("Ломеран 1.0\n"), false};
    } else if (argument == u"--json") {
      options.mode = Options::Mode::Json;
    } else if (argument == u"--check-data") {
      options.mode = Options::Mode::CheckData;
    } else if (name == u"--at" || name == u"--snapshot") {
      const auto value = ValueOf(arguments, i, name);
      if (!value) return {options, Mistake(QStringLiteral("Параметру %1 нужно значение.").arg(name))};
      if (name == u"--snapshot") {
        options.mode = Options::Mode::Snapshot;
        options.snapshotDir = *value;
        continue;
      }
      options.at = ParseMoment(value->toStdString());
      if (!options.at)
        return {options, Mistake(QStringLiteral("Неверный момент «%1»: нужен существующий момент в виде "
                                                "ГГГГ-ММ-ДД ЧЧ:ММ, например 2004-02-29 23:15.")
                                     .arg(*value))};
    } else {
      return {options, Mistake(QStringLiteral("Неизвестный параметр «%1».").arg(argument))};
    }
    if (parsed.exit) return parsed;
  }
  return parsed;
}

}  // namespace korvel
